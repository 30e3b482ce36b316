#include "platform/render/display.h"

namespace dunmarra::display {
namespace {

Vec2 pixels{1280, 720};

}  // namespace

Vec2 size() {
  return pixels;
}

void setSize(int width, int height) {
  // A minimised window reports no size, and layouts divide by it.
  pixels = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace dunmarra::display
