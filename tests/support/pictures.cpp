/*
 * Draws a frame offscreen and returns its image together with the frame's statistics.
 */
#include "support/pictures.h"

#include <gtest/gtest.h>

#include "platform/ui/screen.h"
#include "platform/window/offscreen_context.h"

namespace dunmarra::test {

Picture takePicture() {
  return takePicture(ui::paint);
}

Picture takePicture(const std::function<void(Canvas&)>& paint) {
  // Declared before the renderer, so that the context exists first and is destroyed last.
  static OffscreenContext context;
  static Renderer renderer;
  const FrameStats stats = renderer.draw(paint);
  return {renderer.capture(), stats};
}

FrameStats savePicture(const std::string& path) {
  const Picture picture = takePicture();
  EXPECT_TRUE(picture.image.savePng(path));
  return picture.stats;
}

}  // namespace dunmarra::test
