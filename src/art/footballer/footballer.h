#pragma once

#include "art/footballer/kits.h"
#include "platform/scene/object.h"

namespace dunmarra::art {

enum class Detail { Pitch, CloseUp };

struct Figure {
  Kit kit;
  int shirtNumber = 10;
  /// Any number: picks the hair's cut and colour.
  int look = 0;
  Detail detail = Detail::Pitch;
};

/// Makes `object` a footballer who stands on its origin and faces +z: adds a `Rig`, an `Animation` that plays "idle"
/// and a `SkinnedMeshRenderer`, and a soft shadow as a child. `clips.h` tells what he can do.
void addFootballer(Object& object, const Figure& figure);

/// The same with gloves, a shirt of his own and an `Animator` in place of the `Animation`.
void addKeeper(Object& object, KeeperColours colours, Detail detail = Detail::Pitch);

}  // namespace dunmarra::art
