#pragma once

#include "platform/math/math.h"

/// The size of the picture, which exists with or without a window.
namespace dunmarra::display {

/// In pixels; 1280 x 720 until it is set.
Vec2 size();
void setSize(int width, int height);

}  // namespace dunmarra::display
