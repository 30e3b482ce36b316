#pragma once

#include "art/footballer/kits.h"
#include "platform/scene/object.h"

namespace dunmarra::art {

enum class Detail { Pitch, CloseUp };

/// The order of a figure's `SkinnedMeshRenderer::materials`. At first the shorts share the shirt's material, and the
/// arms and hands the skin's; give a slot a material of its own for other shorts, a tattoo or gloves.
/// `figure/atlas.h` tells where each part lies in its texture.
enum MaterialSlot : uint8_t { kShirtSlot, kSkinSlot, kShoeSlot, kShortsSlot, kHairSlot, kArmSlot, kHandSlot };

enum class Haircut { Quiff, Cropped, Curls, Fringe, Crest, Bun };
inline constexpr int kHaircutCount = 6;

struct Figure {
  Kit kit;
  int shirtNumber = 10;
  /// Any number: picks the hair's cut (0 to 5 are the cuts in their order) and its colour.
  int look = 0;
  Detail detail = Detail::Pitch;
};

/// Makes `object` a footballer who stands on its origin and faces +z: adds a `Rig`, an `Animation` that plays "idle"
/// and a `SkinnedMeshRenderer`, and a soft shadow as a child. `clips.h` tells what he can do.
void addFootballer(Object& object, const Figure& figure);

/// The same with gloves, a shirt of his own and an `Animator` in place of the `Animation`.
void addKeeper(Object& object, KeeperColours colours, Detail detail = Detail::Pitch);

}  // namespace dunmarra::art
