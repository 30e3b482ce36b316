#pragma once

#include <functional>
#include <string>

#include "platform/render/renderer.h"

// Pictures from the real renderer, with no display, at `display::size()`.
namespace dunmarra::test {

struct Picture {
  Image image;
  FrameStats stats;
};

/// The scene and its widgets.
Picture takePicture();
/// The scene, with whatever `paint` paints in place of the widgets.
Picture takePicture(const std::function<void(Canvas&)>& paint);

/// Takes a picture and writes it as a PNG file.
FrameStats savePicture(const std::string& path);

}  // namespace dunmarra::test
