#pragma once

#include <vector>

#include "platform/scene/object.h"

// The presentation of the trophy, about its object's origin and facing -z.
namespace dunmarra::ceremony {

/// What a camera must see of it: about the middle of the podium, and from the grass up.
inline constexpr float kHalfWidth = 3.95F;
inline constexpr float kHeight = 6.3F;
/// Of the podium's three steps, from the front row's to the back row's.
inline constexpr float kFrontStep = 0.22F;
inline constexpr float kCaptainStep = 0.62F;
inline constexpr float kBackStep = 1.1F;

inline constexpr float kArchDepth = 2.3F;
inline constexpr float kArchRadius = 3.35F;

/// From the left foot of an arch behind the podium to its right foot.
std::vector<Vec3> arch(float radius);

/// With the arch, which bears the own crest.
void addPodium(Object& place);
/// Dims the stadium, and adds lamps, searchlights, fountains of sparks and confetti.
void addLightShow(Object& place);
/// In the own kit, with the captain lifting the trophy.
void addChampions(Object& place);

}  // namespace dunmarra::ceremony
