#pragma once

#include <string_view>

#include "platform/math/rect.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"

namespace dunmarra {

class Camera;

/// A rounded rectangle, sharp at any size.
struct BoxStyle {
  Color fill = kClear;
  /// The fill runs from `fill` to this, downwards or rightwards. Clear for a plain fill.
  Color fillEnd = kClear;
  bool horizontalGradient = false;
  float radius = 0;
  Color border = kClear;
  float borderWidth = 0;
  Color shadow = kClear;
  float shadowBlur = 0;
  Vec2 shadowOffset{0};
};

/// How much of a sprite shows.
struct Fill {
  enum class Way { Rightwards, Upwards, Clockwise };
  float amount = 1;
  Way way = Way::Rightwards;
};

/// Maps the rectangles given to a canvas onto display pixels: scaled, turned clockwise about the origin, then moved.
struct Placement {
  Vec2 offset{0};
  Vec2 scale{1};
  float degrees = 0;
};

/// Flat drawing over the scene, in painting order, gathered into a few draw calls.
class Canvas {
 public:
  /// `crispScale` is the pixels per unit for which text and sprites are rasterised. It stays the same while a
  /// widget is scaled by a tween, so that the tween rasterises nothing.
  void setPlacement(const Placement& placement, float crispScale);
  /// Multiplies the colours of all that follows.
  void setTint(Color tint);
  /// In display pixels.
  void setClip(const Rect& clip);

  void box(const Rect& rect, const BoxStyle& style);
  void sprite(const Rect& rect, std::string_view name, Color color = kWhite, Fill fill = {});
  /// Keeps the corners and stretches the rest; `border` is in the units of the sprite's natural size.
  void nineSlice(const Rect& rect, std::string_view name, float border, Color color = kWhite);
  void texture(const Rect& rect, Texture& texture, Color color = kWhite, const Rect& uv = {0, 0, 1, 1});
  /// One line, whose box is `fonts::lineHeight` tall.
  void text(Vec2 topLeft, std::string_view text, Font font, float size, Color color);
  /// What a stage's camera sees, over what is already there.
  void view(const Rect& rect, const Camera& camera);
};

}  // namespace dunmarra
