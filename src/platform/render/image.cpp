/*
 * Gives a picture in memory its basic operations: filling, reading and writing single pixels,
 * painting one picture over another and cutting out a part. Reads outside the picture clamp to its
 * edge while writes there are dropped, and painting and cutting are built on that pair.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dunmarra {
namespace {

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128, and a byte that pixel() has
// divided by 255 comes back unchanged.
uint8_t toByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
}

// Divides by the joint opacity, so one of the two must be above 0; draw() calls it only when the
// top is. Two halves give 0.5 + 0.5 * 0.5 = 0.75, of which the top's share is 2/3.
Color over(Color top, Color bottom) {
  const float alpha = top.a + bottom.a * (1 - top.a);
  return mix(bottom, top, top.a / alpha).withAlpha(alpha);
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), rgba(size_t{4} * this->width * this->height) {
  if (fill == kClear) return;
  const uint8_t bytes[] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
  for (size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], bytes, 4);
}

Color Image::pixel(int x, int y) const {
  if (rgba.empty()) return kClear;
  const uint8_t* bytes = &rgba[size_t{4} * (std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1))];
  return {bytes[0] / 255.0F, bytes[1] / 255.0F, bytes[2] / 255.0F, bytes[3] / 255.0F};
}

void Image::setPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* bytes = &rgba[size_t{4} * (y * width + x)];
  bytes[0] = toByte(color.r);
  bytes[1] = toByte(color.g);
  bytes[2] = toByte(color.b);
  bytes[3] = toByte(color.a);
}

void Image::draw(const Image& other, int x, int y) {
  for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
      const Color top = other.pixel(column - x, row - y);
      if (top.a > 0) setPixel(column, row, over(top, pixel(column, row)));
    }
  }
}

// A part that reaches past the edge repeats the nearest edge pixels, because pixel() clamps.
Image Image::crop(int x, int y, int cropWidth, int cropHeight) const {
  Image part(cropWidth, cropHeight);
  for (int row = 0; row < part.height; ++row) {
    for (int column = 0; column < part.width; ++column) part.setPixel(column, row, pixel(x + column, y + row));
  }
  return part;
}

}  // namespace dunmarra
