#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/image.h"

// Every SVG file under `assets/sprites/`, in whichever sub-folder, is a sprite named after its file. It is
// rasterised for the size at which it is shown.
namespace dunmarra::sprites {

bool exists(std::string_view name);
/// The size of its view box. An unknown name is reported.
Vec2 naturalSize(std::string_view name);
std::vector<std::string> names();
/// Stretched to that size. An unknown name is reported and gives a clear picture.
Image paint(std::string_view name, int width, int height);
/// The same, with its drawing read now, to be painted on any thread.
Painting painting(std::string_view name, int width, int height);

}  // namespace dunmarra::sprites
