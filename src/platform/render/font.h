#pragma once

#include <string_view>

#include "platform/math/math.h"
#include "platform/render/image.h"

// One line of UTF-8 at a time. Chinese and Japanese come from a fallback font. Measuring needs no window.
namespace dunmarra {

enum class Font { Body, BodyBold, Title };

namespace fonts {

/// In the unit of `size`, the font's em height; proportional to it, so a layout is the same on every display.
float textWidth(std::string_view text, Font font, float size);
float lineHeight(Font font, float size);
bool hasGlyphs(std::string_view text, Font font);

/// The text, cropped to its ink, for painting into a texture.
Image paint(std::string_view text, Font font, float pixelSize, Color color);

}  // namespace fonts
}  // namespace dunmarra
