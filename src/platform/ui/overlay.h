#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/math/rect.h"
#include "platform/render/texture.h"
#include "platform/scene/listed.h"

// Drawing by display pixels, over the scene and under the widgets.
namespace dunmarra {

class Canvas;

/// A texture that stays on the screen.
class OverlayTexture : public Listed<OverlayTexture> {
 public:
  OverlayTexture(TextureRef texture, Rect pixelRect)
      : Listed(this), texture(std::move(texture)), pixelRect(pixelRect) {}

  bool hitTest(Vec2 pixel) const { return pixelRect.contains(pixel); }

  TextureRef texture;
  Rect pixelRect;
  Color color = kWhite;
};

/// For use inside `Component::onOverlay`. What is asked for shows until the next tick.
namespace overlay {

void drawTexture(const Rect& pixelRect, const TextureRef& texture, const Rect& uv = {0, 0, 1, 1});
/// True in the tick in which a tap on it ends. The text may have several lines, and shrinks where it must to fit.
bool button(const Rect& pixelRect, std::string_view text, float textPixels = 20);

struct Button {
  Rect pixelRect;
  std::string text;
  float textPixels = 0;
  bool held = false;
};

/// The buttons that were asked for in the last tick.
std::span<const Button> buttons();

/// The engine's, before the immediate-mode pass.
void clear();
/// A part of `ui::paint`.
void paint(Canvas& canvas);

}  // namespace overlay
}  // namespace dunmarra
