#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/rect.h"
#include "platform/render/image.h"

namespace dunmarra::art {

inline constexpr int kShopPictureSize = 256;

/// The text of an SVG file in `assets/figure/`. On the game's thread only: a painting on the pool is handed its
/// drawings.
std::string readDrawing(std::string_view name);

/// Fills in the `$name`s of drawings, so that one drawing serves every colour scheme.
class Palette {
 public:
  Palette& set(std::string_view name, Color colour);
  /// Shapes may use the names that are set after them.
  Palette& set(std::string_view name, std::string shapes);

  /// The drawing, read and coloured now, to be painted at that size on any thread.
  Painting painting(std::string_view drawing, int width, int height) const;
  /// The same, at the size of the panel that it fills.
  Painting painting(std::string_view drawing, const Rect& panel) const;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};

/// Paints it over the picture, into that panel.
void paintInto(Image& image, const Painting& painting, const Rect& panel);

}  // namespace dunmarra::art
