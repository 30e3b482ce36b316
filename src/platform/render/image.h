#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace dunmarra {

/// A picture in memory: rows from the top, four bytes a pixel, opacity not multiplied in.
struct Image {
  Image() = default;
  Image(int width, int height, Color fill = kClear);

  /// PNG or JPEG from outside the game. Nothing for other bytes, for a picture wider or taller than `maxSide`, or
  /// for one that would take much longer to decode than any picture should; `refusal` then says why. Safe on any
  /// thread, so that a large picture can be decoded where no frame waits for it.
  static std::optional<Image> decode(std::string_view bytes, int maxSide = 4096, std::string* refusal = nullptr);
  /// Shapes and gradients only: no text, filters, masks or `use`.
  static Image fromSvg(std::string_view svg, int width, int height);

  /// Coordinates are clamped to the picture.
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color color);
  /// Paints `other` over this picture, with its top left corner at (x, y).
  void draw(const Image& other, int x, int y);
  /// The part of the picture with its top left corner at (x, y).
  Image crop(int x, int y, int cropWidth, int cropHeight) const;
  bool savePng(const std::string& path) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// Paints a picture from what it was handed, and touches no file, font or game state: it may run on any thread.
using Painting = std::function<Image()>;

}  // namespace dunmarra
