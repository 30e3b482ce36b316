/*
 * Paints the strip of hair colours and lays it out as a picture to tap, either within a given
 * parent or in a panel of its own. The button and the PlayerColorChanger go on the picture's own
 * object, because the changer looks for the Picture there.
 */
#include "art/footballer/legacy/looks.h"
#include "art/stadium/shared_art.h"
#include "art/theme/theme.h"
#include "frontend/legacy/looks/color_picker.h"

namespace dunmarra {
namespace {

using namespace theme;

/// Natural shades and then dyes from left to right, darker towards the bottom.
Image paintHairColours() {
  constexpr Color kStops[] = {rgb(0x26242A), rgb(0x6A4228), rgb(0xB4502A), rgb(0xE8C060), rgb(0xF0F0F0),
                              rgb(0x45B8FF), rgb(0x8430D8), rgb(0xFF5460), rgb(0xB6F02C)};
  Image image(256, 64);
  for (int x = 0; x < image.width; ++x) {
    // Stays just under 8 so that stop + 1 is within the nine stops: column 255 gives 255 * 8 / 256
    // = 7.97, a mix of the last two.
    const float along = static_cast<float>(x * (std::ssize(kStops) - 1)) / static_cast<float>(image.width);
    const auto stop = static_cast<size_t>(along);
    const Color hue = mix(kStops[stop], kStops[stop + 1], glm::fract(along));
    for (int y = 0; y < image.height; ++y) {
      // The top row keeps the pure hue, and row 63 is mixed 0.49 of the way to black.
      image.setPixel(x, y, mix(hue, kBlack, 0.5F * static_cast<float>(y) / static_cast<float>(image.height)));
    }
  }
  return image;
}

}  // namespace

ui::Widget& addColorPicker(ui::Widget& parent, MaterialRef itemColor) {
  auto& frame = box(parent, kWellBox, {.width = kFill, .padding = 6});
  auto& picture =
      ui::add<ui::Picture>(frame, art::sharedTexture<paintHairColours>(), ui::Layout{.width = kFill, .height = 72});
  picture.scaling = ui::Scaling::Stretch;
  picture.object().add<ui::Button>(ui::ButtonOptions{.name = "colorPicker"});
  picture.object().add<PlayerColorChanger>().itemColor = std::move(itemColor);
  return frame;
}

void buildColorPicker(Object& root) {
  auto& surface = titledPanel(root.add<ui::Layer>(), "Hair colour",
                              {.width = 440, .anchor = Anchor::BottomLeft, .offset = {kSpaceL, -kSpaceL}});
  addColorPicker(surface, art::lookMaterials().hair);
  root.add<UniformColorChange>().speedSet = meter(surface);
}

}  // namespace dunmarra
