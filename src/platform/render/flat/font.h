#pragma once

#include <string_view>

#include "platform/math/math.h"
#include "platform/render/image.h"

// One line of UTF-8 at a time. Chinese and Japanese come from a fallback font. Measuring needs no window. The fonts
// are the game thread's alone: work on the pool is handed what they painted.
namespace dunmarra {

enum class Font { Body, BodyBold, Title };

namespace fonts {

/// Chinese and Japanese share many letters but draw them differently, and each reader takes the other's for mistakes.
/// The widths are the same in both.
void setJapaneseForms(bool japanese);
bool japaneseForms();

/// In the unit of `size`, the font's em height; proportional to it, so a layout is the same on every display.
float textWidth(std::string_view text, Font font, float size);
float lineHeight(Font font, float size);
bool hasGlyphs(std::string_view text, Font font);

/// The text, cropped to its ink, for painting into a texture.
Image paint(std::string_view text, Font font, float pixelSize, Color color);

// For whoever sets text glyph by glyph.

/// From the top of a line's box to its baseline.
float ascent(Font font, float size);

/// Steps through a line, with kerning.
class Pen {
 public:
  Pen(std::string_view text, Font font) : rest_(text), font_(font) {}

  /// Moves on to the next character; false at the end of the line.
  bool next();
  char32_t character() const { return character_; }
  /// In ems from the start of the line. After the last character, the width of the line.
  float x() const { return x_; }

 private:
  std::string_view rest_;
  Font font_;
  char32_t character_ = 0;
  float x_ = 0;
};

/// Small glyphs are painted at this many places within a pixel, so that their spacing is even.
inline constexpr int kGlyphPhases = 4;

struct Glyph {
  /// White, cropped to its ink.
  Image image;
  /// From the pen, on the baseline, to the image's top left corner.
  int left = 0;
  int top = 0;
};

/// `phase`, from 0 to `kGlyphPhases` - 1, moves it to the right by that share of a pixel.
Glyph paintGlyph(char32_t character, Font font, float pixelSize, int phase = 0);

}  // namespace fonts
}  // namespace dunmarra
