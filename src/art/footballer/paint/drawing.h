#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/rect.h"
#include "platform/render/image.h"

namespace dunmarra::art {

inline constexpr int kShopPictureSize = 256;

/// The text of an SVG file in `assets/figure/`.
std::string readDrawing(std::string_view name);

/// Fills in the `$name`s of drawings, so that one drawing serves every colour scheme.
class Palette {
 public:
  Palette& set(std::string_view name, Color colour);
  /// Shapes may use the names that are set after them.
  Palette& set(std::string_view name, std::string shapes);

  Image paint(std::string_view drawing, int width, int height) const;
  void paintInto(Image& image, std::string_view drawing, const Rect& panel) const;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace dunmarra::art
