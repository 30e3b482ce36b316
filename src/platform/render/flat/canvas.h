#pragma once

#include <string_view>

#include "platform/math/rect.h"
#include "platform/render/flat/font.h"
#include "platform/render/texture.h"

namespace dunmarra {

class Camera;
namespace gl {
struct Device;
struct AtlasEntry;
struct FlatVertex;
}  // namespace gl

/// A rounded rectangle, sharp at any size.
struct BoxStyle {
  Color fill = kClear;
  /// The fill runs from `fill` to this, downwards or rightwards. Clear for a plain fill.
  Color fillEnd = kClear;
  bool horizontalGradient = false;
  float radius = 0;
  Color border = kClear;
  float borderWidth = 0;
  /// Fades out over `shadowBlur` on either side of its edge. It does not show through a fill or inside a border.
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
  /// The renderer's.
  explicit Canvas(gl::Device& device);

  /// `crispScale` is the pixels per unit for which text and sprites are rasterised. It stays the same while a
  /// widget is scaled by a tween, so that the tween rasterises nothing.
  void setPlacement(const Placement& placement, float crispScale);
  /// Multiplies the colours of all that follows.
  void setTint(Color tint);
  /// In display pixels.
  void setClip(const Rect& clip);

  void box(const Rect& rect, const BoxStyle& style);
  void sprite(const Rect& rect, std::string_view name, Color color = kWhite, Fill fill = {});
  /// Draws nothing. A large sprite is rasterised in the background, so that its first picture does not wait for it.
  void expectSprite(Vec2 size, std::string_view name);
  /// Keeps the corners and stretches the rest; `border` is in the units of the sprite's natural size.
  void nineSlice(const Rect& rect, std::string_view name, float border, Color color = kWhite);
  /// The texture must live until the picture is finished.
  void texture(const Rect& rect, Texture& texture, Color color = kWhite, const Rect& uv = {0, 0, 1, 1});
  /// One line, whose box is `fonts::lineHeight` tall.
  void text(Vec2 topLeft, std::string_view text, Font font, float size, Color color);
  /// What a stage's camera sees, over what is already there.
  void view(const Rect& rect, const Camera& camera);

 private:
  Vec2 toPixels(Vec2 point) const;
  /// Moved and sized by less than a pixel, to lie on whole pixels, unless the placement is turned or mid-tween.
  Rect snapped(const Rect& rect) const;
  /// The same for a picture, which keeps its size in pixels wherever it is.
  Rect snappedPicture(const Rect& rect) const;
  Vec2 snapped(Vec2 point) const;
  glm::ivec2 rasterSize(Vec2 size) const;
  /// With the tint, and its opacity multiplied in.
  Vec4 paintOf(Color color) const;
  /// What all the corners of a box have in common.
  gl::FlatVertex boxLook(const Rect& shape, const BoxStyle& style, bool solid) const;
  /// Gives the flat pass's number of the piece, if one was added.
  std::optional<size_t> texturedQuad(const Rect& rect, unsigned texture, const Rect& uv, Color color);
  void texturedSector(const Rect& rect, const gl::AtlasEntry& entry, float amount, Color color);

  gl::Device& device_;
  Placement placement_;
  Vec2 turn_{1, 0};
  float crispScale_ = 1;
  bool atRest_ = true;
  Color tint_ = kWhite;
};

}  // namespace dunmarra
