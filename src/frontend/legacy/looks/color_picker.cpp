#include "frontend/legacy/looks/color_picker.h"

namespace dunmarra {

void PlayerColorChanger::onTap() {
  auto& uiTexture = *object().get<ui::Picture>();
  const Image& colorPicker = uiTexture.texture->image();
  // Within the picture, wherever and however large the display shows it.
  const Rect shown = uiTexture.screenRect();
  const Vec2 share = (input::pointerPosition() - shown.origin()) / shown.size();
  const glm::ivec2 pixel(share * Vec2(colorPicker.width, colorPicker.height));
  const Color color = colorPicker.pixel(pixel.x, pixel.y);
  itemColor->color = color;
  log::debug("Plane Color: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace dunmarra
