/*
 * Makes the paintings for skins, boots and hair. Skins and boots pick a row of colours by number,
 * put them into a palette and let that colour a drawing, one for the figure and one for the shop.
 * Hair needs no drawing: its grey comes from a small grid of random cells, blended into a picture
 * that repeats without a seam.
 */
#include "art/footballer/figure/atlas.h"
#include "art/footballer/kits.h"
#include "art/footballer/paint/drawing.h"
#include "art/footballer/paint/paint.h"
#include "platform/math/random.h"

namespace dunmarra::art {
namespace {

struct Complexion {
  uint32_t skin;
  uint32_t iris;
};

// Number 1 is the first row. A skin count above the rows given here would still build, and the
// rest would be plain black.
constexpr Complexion kComplexions[kSkinCount] = {{0xE2A87E, 0x5C3A1E}, {0xEEBC9C, 0x3A78A8}, {0xD9A56C, 0x4A5A2A},
                                                 {0xB87A4E, 0x4A2A16}, {0x915838, 0x3A2012}, {0x6A402A, 0x2E1A10}};

struct BootColours {
  uint32_t upper;
  uint32_t flash;
  uint32_t sole;
};

constexpr BootColours kBoots[kShoeCount] = {{0x22252E, 0xFFFFFF, 0xB6F02C}, {0xF2F4F8, 0x1F5FE0, 0x1A2A5C},
                                            {0xFF4A26, 0x1A1C24, 0xFFE04A}, {0xC8F52C, 0x16265C, 0x16265C},
                                            {0x22B8FF, 0xFF3D9A, 0xF2F4F8}, {0xF0BC3C, 0x1A1C24, 0xFFF6DC}};

constexpr int kHairSize = 128;

Palette skinPalette(int number) {
  const Complexion& complexion = kComplexions[number - 1];
  const Color skin = rgb(complexion.skin);
  Palette palette;
  // The face drawings go in first, so that colour names inside them are filled in by the entries
  // that follow.
  palette.set("face", readDrawing("face"))
      .set("half", readDrawing("face_half"))
      .set("skin", skin)
      .set("shadow", skin * rgb(0xB08070))
      .set("line", skin * rgb(0x6A403A))
      .set("light", mix(skin, rgb(0xFFEEDD), 0.3F))
      .set("blush", skin * rgb(0xFFB0A8))
      .set("lips", skin * rgb(0xE4ACB0))
      .set("iris", rgb(complexion.iris));
  return palette;
}

Palette bootPalette(int number) {
  const BootColours& colours = kBoots[number - 1];
  Palette palette;
  palette.set("upper", rgb(colours.upper)).set("flash", rgb(colours.flash)).set("sole", rgb(colours.sole));
  return palette;
}

/// Grey blotches of that many cells across and down, which tile.
Image paintMottle(int across, int down, float depth) {
  // The fixed seed gives the same hair each time it is painted.
  Random random(1);
  std::vector<float> cells(static_cast<size_t>(across) * down);
  for (float& cell : cells) cell = 1 - random.range(0.0F, depth);
  // With 64 cells across, the last pixel lies at 127 / 2 = 63.5, halfway between cell 63 and cell
  // 64, which wraps round to cell 0.
  const auto cell = [&](int x, int y) { return cells[(y % down) * across + x % across]; };

  Image image(kHairSize, kHairSize);
  for (int y = 0; y < kHairSize; ++y) {
    for (int x = 0; x < kHairSize; ++x) {
      const Vec2 at = Vec2(x * across, y * down) / float{kHairSize};
      const glm::ivec2 corner(at);
      const auto row = [&](int cellY) {
        return lerp(cell(corner.x, cellY), cell(corner.x + 1, cellY), glm::fract(at.x));
      };
      const float grey = lerp(row(corner.y), row(corner.y + 1), glm::fract(at.y));
      image.setPixel(x, y, {grey, grey, grey});
    }
  }
  return image;
}

}  // namespace

Painting paintSkin(int number) {
  return skinPalette(number).painting("skin", atlas::kSize, atlas::kSize);
}

Painting paintSkinPicture(int number) {
  return skinPalette(number).painting("skin_picture", kShopPictureSize, kShopPictureSize);
}

Painting paintShoe(int number) {
  return bootPalette(number).painting("boot", 256, 128);
}

Painting paintShoePicture(int number) {
  return bootPalette(number).painting("boot_picture", kShopPictureSize, kShopPictureSize);
}

Painting paintStraightHair() {
  // Each cell is 2 pixels wide and 64 tall, which draws the blotches out into strands.
  return [] { return paintMottle(64, 2, 0.26F); };
}

Painting paintCurlyHair() {
  // Square cells of 4 pixels give tufts instead.
  return [] { return paintMottle(32, 32, 0.35F); };
}

}  // namespace dunmarra::art
