/*
 * Paints the adverts from a table of names, colours and emblems, and stacks them in one sheet that
 * all the screens share. A screen gets a quad whose texture coordinates pick one row of the sheet,
 * so showing another advert needs no other material. The order of the table is the order of the
 * rows, and so decides which number shows which advert.
 */
#include "art/stadium/adverts.h"

#include <fmt/format.h>

#include "art/stadium/shared_art.h"
#include "platform/render/flat/font.h"

namespace dunmarra::art {
namespace {

constexpr int kHeight = 96;
// Each advert is 768 by 96 pixels, so the eight together fill a square sheet.
constexpr int kWidth = static_cast<int>(kHeight * kAdvertAspect);

struct Advert {
  const char* name;
  uint32_t paper;
  uint32_t ink;
  uint32_t accent;
  /// An SVG path in a square of 24.
  const char* emblem;
};

// Every name is invented.
constexpr std::array<Advert, kAdvertCount> kAdverts{{
    {"DUNMARRA", 0x10214A, 0xFFFFFF, 0xB6F02C, "M12 1L23 9L19 22H5L1 9ZM12 7L7 11L9 17H15L17 11Z"},
    {"FIZZBRAMBLE", 0xE0303C, 0xFFFFFF, 0xFFD75E, "M12 0Q21 12 21 16A9 8 0 0 1 3 16Q3 12 12 0Z"},
    {"ORVALIQ AIR", 0xF4F7FC, 0x174AA8, 0x27A5F0, "M0 12L24 1L17 23L11 16L7 21V14Z"},
    {"OSKAVOLT", 0xFFC83D, 0x14284B, 0xE0303C, "M15 0L3 14H11L8 24L21 9H13Z"},
    {"TULMWICK", 0x1A62DC, 0xFFFFFF, 0x8FE3FF, "M0 21L8 4L13 13L17 8L24 21Z"},
    {"ZANDRUVO", 0xB6F02C, 0x10214A, 0x1A62DC, "M0 3H7L14 12L7 21H0L7 12ZM10 3H17L24 12L17 21H10L17 12Z"},
    {"QUILLMOOR", 0x5B2FB8, 0xFFFFFF, 0xFF8FC8, "M12 0L15 9L24 12L15 15L12 24L9 15L0 12L9 9Z"},
    {"PELLOW OATS", 0xFF7F27, 0xFFFFFF, 0x14284B, "M2 22Q0 2 23 1Q24 22 5 21L16 8Z"},
}};

// The width follows from the view box, so that shapes keep their proportions: {44, 96} at a height
// of 96 comes out 44 wide. The even-odd rule turns an inner outline into a hole, as in the first
// emblem.
Image paintShape(std::string_view path, uint32_t color, Vec2 viewBox, int height) {
  const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">
    <path d="{}" fill="#{:06X}" fill-rule="evenodd"/></svg>)",
                                      viewBox.x, viewBox.y, path, color);
  return Image::fromSvg(svg, static_cast<int>(height * viewBox.x / viewBox.y), height);
}

Image paintAdvert(const Advert& advert) {
  constexpr int kEmblemSize = 64;
  constexpr int kEmblemRoom = 86;
  const Image name = fonts::paint(advert.name, Font::Title, kHeight * 0.86F, rgb(advert.ink));
  const Image closing = paintShape("M44 96H0L30 0H44Z", advert.accent, {44, 96}, kHeight);
  // Centres emblem and name as one group. A name 300 pixels wide puts the emblem at 191 and the
  // name at 277.
  const int left = (kWidth - name.width - kEmblemRoom) / 2;
  Image image(kWidth, kHeight, rgb(advert.paper));
  image.draw(paintShape("M0 0H44L14 96H0ZM56 0H68L38 96H26Z", advert.accent, {68, 96}, kHeight), 0, 0);
  image.draw(closing, kWidth - closing.width, 0);
  image.draw(paintShape(advert.emblem, advert.accent, {24, 24}, kEmblemSize), left, (kHeight - kEmblemSize) / 2);
  image.draw(name, left + kEmblemRoom, (kHeight - name.height) / 2);
  return image;
}

Image paintAdverts() {
  Image sheet(kWidth, kHeight * kAdvertCount);
  auto row = sheet.rgba.begin();
  // Plain copying works because an advert is exactly as wide as the sheet, so its pixels are whole
  // rows of it.
  for (const Advert& advert : kAdverts) row = std::ranges::copy(paintAdvert(advert).rgba, row).out;
  return sheet;
}

}  // namespace

void addAdvert(MeshData& mesh, const shapes::Corners& corners, int number, float brightness) {
  // Keeps the neighbouring pictures from bleeding in at a distance.
  constexpr float kMargin = 0.05F;
  // Number 9 wraps to row 1, and its picture starts at 1.05 / 8 and covers 0.9 / 8 of the sheet.
  shapes::addPicture(mesh, corners,
                     {0, (number % kAdvertCount + kMargin) / kAdvertCount, 1, (1 - 2 * kMargin) / kAdvertCount},
                     shapes::shaded(kWhite, brightness));
}

Material advertMaterial() {
  return {.shader = "sharp", .texture = sharedTexture<paintAdverts>({.repeat = true})};
}

}  // namespace dunmarra::art
