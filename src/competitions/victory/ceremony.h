#pragma once

#include "platform/scene/object.h"

// The presentation of the trophy, about its object's origin and facing -z.
namespace dunmarra::ceremony {

/// What a camera must see of it: about the middle of the podium, and from the grass up.
inline constexpr float kHalfWidth = 3.7F;
inline constexpr float kHeight = 5.6F;
/// Of the podium's three steps, from the front row's to the back row's.
inline constexpr float kFrontStep = 0.22F;
inline constexpr float kCaptainStep = 0.62F;
inline constexpr float kBackStep = 1.1F;

/// With the arch that bears the own crest, and the fountains of sparks.
void addPodium(Object& place);
/// In the own kit, with the captain lifting the trophy.
void addChampions(Object& place);

}  // namespace dunmarra::ceremony
