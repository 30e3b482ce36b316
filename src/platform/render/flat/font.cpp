/*
 * Measures text and paints its glyphs with SDL_ttf. A Pen walks through UTF-8 text and keeps its
 * place in ems, so that one walk serves every size; the widths and the painting both follow it and
 * so agree. Faces are opened when first needed and stay open, with their measures cached, and a
 * character the chosen font lacks is sought in a CJK fallback. paintGlyph gives one cropped glyph,
 * placed from the pen and the baseline, and paint puts a whole line of them into an image.
 */
#include "platform/render/flat/font.h"

#include <array>
#include <climits>
#include <memory>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

#include "platform/base/log.h"

namespace dunmarra::fonts {
namespace {

// Measured at the size of the fonts' own grid, widths are exact and hold for every size.
constexpr int kMeasuringSize = 2048;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstAfterAscii = 0x80;

// Read at each fallback lookup, so a change shows in whatever is measured or painted next.
bool japaneseFormsChosen = true;

/// One font of a file.
class Face {
 public:
  // Two handles on one file: the measuring one keeps its size for good, while paint resizes the
  // other.
  explicit Face(const char* file, int index = 0) : measuring_(open(file, index)), painting_(open(file, index)) {
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    // Snaps stems and bars to rows of pixels, and leaves widths alone.
    TTF_SetFontHinting(painting_.get(), TTF_HINTING_LIGHT);
    // Ahead of time, so that a running clock or score never allocates.
    for (char32_t character = ' '; character < kFirstAfterAscii; ++character) advance(character);
  }

  bool has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }
  float ascent() const { return static_cast<float>(TTF_FontAscent(measuring_.get())) / kMeasuringSize; }
  float height() const { return static_cast<float>(TTF_FontHeight(measuring_.get())) / kMeasuringSize; }

  float advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
      int units = 0;
      TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &units);
      entry->second = static_cast<float>(units) / kMeasuringSize;
    }
    return entry->second;
  }

  float kerning(char32_t first, char32_t second) {
    if (!isKerned(first) || !isKerned(second)) return 0;
    // Both are below 0x530 here, so each fits in 16 bits and no two pairs share a key.
    const auto [entry, isNew] = kernings_.try_emplace(first << 16 | second);
    if (isNew) entry->second = measureKerning(first, second);
    return entry->second;
  }

  /// `stretch` times too wide.
  Glyph paint(char32_t character, float pixelSize, int stretch) {
    // Sizes are whole points, so a quarter of the usual 72 dots an inch gives quarters of a pixel.
    constexpr int kDotsPerInch = 18;
    // In quarters of a pixel: 13.3 becomes 53, which is painted at 13.25. The least is 4, one
    // whole pixel.
    const std::pair size(std::max(static_cast<int>(std::lround(pixelSize * 4)), 4), stretch);
    TTF_Font* font = painting_.get();
    if (std::exchange(paintingSize_, size) != size) {
      TTF_SetFontSizeDPI(font, size.first, kDotsPerInch * stretch, kDotsPerInch);
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    int left = 0;
    int rise = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &rise, nullptr);
    // From the pen and the baseline, y downwards. The surface starts at the pen unless ink
    // overhangs to the left, and at the ascent unless ink rises above it.
    Glyph glyph{Image(surface->w, surface->h), std::min(left, 0), -std::max(rise, TTF_FontAscent(font))};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, glyph.image.rgba.data(), surface->w * 4);
    return glyph;
  }

 private:
  using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  static OpenFont open(const char* file, int index) {
    if (!TTF_WasInit()) TTF_Init();
    OpenFont font(TTF_OpenFontIndex((std::string("/usr/share/fonts/") + file).c_str(), kMeasuringSize, index),
                  TTF_CloseFont);
    if (!font) log::fatal(fmt::format("can't open the font {}; ./play installs it", file));
    return font;
  }

  // Figures and colons keep their places, so that a clock does not jiggle.
  static bool isKerned(char32_t character) {
    constexpr char32_t kFirstAfterCyrillic = 0x530;
    // The colon follows '9' directly, so one range leaves out both.
    return character > ' ' && character < kFirstAfterCyrillic && (character < '0' || character > ':');
  }

  // The pairs are in a table that only the shaper reads. Wide spaces keep overhanging ink out of the measure.
  float measureKerning(char32_t first, char32_t second) {
    constexpr Uint16 kEmSpace = 0x2003;
    const Uint16 text[] = {kEmSpace, static_cast<Uint16>(first), static_cast<Uint16>(second), kEmSpace, 0};
    int units = 0;
    TTF_SizeUNICODE(measuring_.get(), text, &units, nullptr);
    // What is left after the spaces and both widths is the kerning: a pair that measures 1.2 em
    // between its spaces, from letters of 0.65 each, is kerned by -0.1.
    return static_cast<float>(units) / kMeasuringSize - 2 * advance(kEmSpace) - advance(first) - advance(second);
  }

  OpenFont measuring_;
  OpenFont painting_;
  std::pair<int, int> paintingSize_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint32_t, float> kernings_;
};

Face& face(Font font) {
  static constexpr std::array kFiles{"truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                                     "truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                                     "truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"};
  static auto& faces = *new std::array<std::optional<Face>, kFiles.size()>;
  // The order of kFiles must be that of Font, whose value is the index.
  const auto index = static_cast<size_t>(font);
  if (!faces[index]) faces[index].emplace(kFiles[index]);
  return *faces[index];
}

Face& fallbackFace(Font font) {
  // Each file holds the letter forms of several countries.
  constexpr int kJapaneseIndex = 0;
  constexpr int kChineseIndex = 2;
  static auto& faces = *new std::array<std::array<std::optional<Face>, 2>, 2>;
  const bool bold = font != Font::Body;
  // Up to four faces, by weight and by letter forms, so that switching forms back and forth opens
  // none of them twice.
  std::optional<Face>& chosen = faces[bold][japaneseFormsChosen];
  if (!chosen) {
    chosen.emplace(bold ? "opentype/noto/NotoSansCJK-Bold.ttc" : "opentype/noto/NotoSansCJK-Regular.ttc",
                   japaneseFormsChosen ? kJapaneseIndex : kChineseIndex);
  }
  return *chosen;
}

Face& faceWith(char32_t character, Font font) {
  Face& own = face(font);
  if (character < kFirstAfterAscii || own.has(character)) return own;
  Face& fallback = fallbackFace(font);
  // With the glyph in neither, the font's own face draws its mark for a missing one, and hasGlyphs
  // finds out by asking it again.
  return fallback.has(character) ? fallback : own;
}

char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // A stray following byte, the start of an overlong form, or a value past Unicode's end.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // Keeps 5, 4 or 3 bits of the lead. For C3 A9 that is 3, and 3 << 6 | 0x29 is 0xE9.
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that breaks the sequence isn't taken, so the next call starts with it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

/// Averages each `kGlyphPhases` columns into one.
Glyph narrowed(const Glyph& wide, int phase) {
  const int start = wide.left + phase;
  // Floor, so that lead is never negative. With four phases, a left of -3 and a phase of 1 start
  // at -2: the glyph begins at pixel -1, after 2 empty columns.
  const auto left = static_cast<int>(std::floor(static_cast<float>(start) / kGlyphPhases));
  const int lead = start - left * kGlyphPhases;
  Glyph glyph{Image((lead + wide.image.width) / kGlyphPhases + 1, wide.image.height), left, wide.top};
  for (int y = 0; y < glyph.image.height; ++y) {
    for (int x = 0; x < glyph.image.width; ++x) {
      const int first = x * kGlyphPhases - lead;
      float cover = 0;
      for (int column = std::max(first, 0); column < std::min(first + kGlyphPhases, wide.image.width); ++column) {
        cover += wide.image.pixel(column, y).a;
      }
      glyph.image.setPixel(x, y, kWhite.withAlpha(cover / kGlyphPhases));
    }
  }
  return glyph;
}

Glyph croppedToInk(const Glyph& glyph) {
  glm::ivec2 low(INT_MAX);
  glm::ivec2 high(-1);
  for (int y = 0; y < glyph.image.height; ++y) {
    for (int x = 0; x < glyph.image.width; ++x) {
      if (glyph.image.pixel(x, y).a == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  if (high.x < 0) return {};
  return {glyph.image.crop(low.x, low.y, high.x - low.x + 1, high.y - low.y + 1), glyph.left + low.x,
          glyph.top + low.y};
}

}  // namespace

void setJapaneseForms(bool japanese) {
  japaneseFormsChosen = japanese;
}

bool japaneseForms() {
  return japaneseFormsChosen;
}

bool Pen::next() {
  const char32_t previous = std::exchange(character_, 0);
  // A character's width is added only when the pen moves on, so x() is the left of the current one
  // and, after the last call, the whole width.
  if (previous != 0) x_ += faceWith(previous, font_).advance(previous);
  if (rest_.empty()) return false;
  // Control characters become spaces, which also keeps 0 free to mean that there is no character.
  character_ = std::max(takeCharacter(rest_), U' ');
  x_ += face(font_).kerning(previous, character_);
  return true;
}

float textWidth(std::string_view text, Font font, float size) {
  Pen pen(text, font);
  while (pen.next()) continue;
  return pen.x() * size;
}

float lineHeight(Font font, float size) {
  return face(font).height() * size;
}

float ascent(Font font, float size) {
  return face(font).ascent() * size;
}

bool hasGlyphs(std::string_view text, Font font) {
  for (Pen pen(text, font); pen.next();) {
    if (pen.character() == kReplacement || !faceWith(pen.character(), font).has(pen.character())) return false;
  }
  return true;
}

Glyph paintGlyph(char32_t character, Font font, float pixelSize, int phase) {
  const Glyph painted = faceWith(character, font).paint(character, pixelSize, phase == 0 ? 1 : kGlyphPhases);
  return croppedToInk(phase == 0 ? painted : narrowed(painted, phase));
}

Image paint(std::string_view text, Font font, float pixelSize, Color color) {
  const auto em = static_cast<int>(std::ceil(pixelSize));
  // An em of room on either side, and 1.5 above and 0.5 below the baseline: at 96 pixels the image
  // is 192 tall with the baseline at row 144. The crop removes what is unused.
  Glyph line{Image(static_cast<int>(textWidth(text, font, pixelSize)) + 2 * em, 2 * em)};
  for (Pen pen(text, font); pen.next();) {
    const Glyph glyph = paintGlyph(pen.character(), font, pixelSize);
    const auto x = static_cast<int>(std::lround(pen.x() * pixelSize));
    line.image.draw(glyph.image, em + x + glyph.left, em * 3 / 2 + glyph.top);
  }
  Image ink = croppedToInk(line).image;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) ink.setPixel(x, y, color.withAlpha(color.a * ink.pixel(x, y).a));
  }
  return ink;
}

}  // namespace dunmarra::fonts
