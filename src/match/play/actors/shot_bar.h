#pragma once

#include "platform/math/math.h"

/// The bar that grows over the carrier's head while the kick button is held.
namespace dunmarra::shot_bar {

inline constexpr int kFullLength = 72;

int lengthAfter(float heldSeconds);
/// The speed of a shot with a bar of that length, in units a second.
int shotSpeed(int length);

/// For the immediate-mode pass.
void draw(Vec3 head, int length);

}  // namespace dunmarra::shot_bar
