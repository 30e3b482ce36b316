/*
 * Turns boxes, sprites, textures, text and stage views into quads and fans for the device's flat
 * pass. Coordinates come in widget units; toPixels applies the placement to each corner, and
 * paintOf the tint to each colour, so both affect only what is drawn after they are set. Sprites
 * and glyphs come from the atlas at sizes set by crispScale_, not by the placement. When the two
 * scales agree and nothing is turned, atRest_ is true and shapes are snapped to whole pixels;
 * otherwise they move smoothly, unsnapped.
 */
#include "platform/render/flat/canvas.h"

#include "platform/render/flat/sprites.h"
#include "platform/render/gl/device.h"

namespace dunmarra {
namespace {

using gl::FlatShader;
using gl::FlatVertex;
using Quad = std::array<FlatVertex, 4>;

// Every device can hold a texture of this size, with the atlas's margin.
constexpr float kLargestRaster = 2046;
// Larger glyphs are evenly spaced on whole pixels.
constexpr float kLargestPhasedText = 36;
// The middle of a box of more pixels than this is painted by a cheaper shader than its edges.
constexpr float kLargeBoxPixels = 30000;
// A smaller sprite, such as most icons, is rasterised too quickly to be worth a thread.
constexpr float kLargeSpriteArea = 64 * 64;

std::array<Vec2, 4> cornersOf(const Rect& rect) {
  return {rect.origin(), Vec2(rect.right(), rect.y), Vec2(rect.right(), rect.bottom()), Vec2(rect.x, rect.bottom())};
}

/// `share` is in fractions of `whole`.
Rect partOf(const Rect& whole, const Rect& share) {
  return {whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
          share.height * whole.height};
}

/// The four strips of `outer` that lie round `inner`.
std::array<Rect, 4> frameOf(const Rect& outer, const Rect& inner) {
  return {Rect{outer.x, outer.y, outer.width, inner.y - outer.y},
          Rect{outer.x, inner.y, inner.x - outer.x, inner.height},
          Rect{inner.right(), inner.y, outer.right() - inner.right(), inner.height},
          Rect{outer.x, inner.bottom(), outer.width, outer.bottom() - inner.bottom()}};
}

/// Where the three slices of a length begin and end, in fractions of it.
std::array<float, 4> slices(float border, float length) {
  const float share = std::min(border / length, 0.5F);
  return {0, share, 1 - share, 1};
}

}  // namespace

Canvas::Canvas(gl::Device& device) : device_(device) {}

void Canvas::setPlacement(const Placement& placement, float crispScale) {
  constexpr float kScaleTolerance = 1e-3F;
  placement_ = placement;
  crispScale_ = crispScale;
  turn_ = {std::cos(glm::radians(placement.degrees)), std::sin(glm::radians(placement.degrees))};
  // Absolute, so a mirrored placement can be at rest too. At a crispScale of 2 the scale may be
  // off by just under 0.002.
  atRest_ = placement.degrees == 0 &&
            glm::distance(glm::abs(placement.scale), Vec2(crispScale)) < kScaleTolerance * crispScale;
}

void Canvas::setTint(Color tint) {
  tint_ = tint;
}

void Canvas::setClip(const Rect& clip) {
  device_.flat.setClip(clip);
}

Vec2 Canvas::toPixels(Vec2 point) const {
  const Vec2 scaled = point * placement_.scale;
  // turn_ is the x axis after the turn, and the vector beside it the y axis. As y runs downwards,
  // 90 degrees takes (1, 0) to (0, 1), which is clockwise.
  return placement_.offset + turn_ * scaled.x + Vec2(-turn_.y, turn_.x) * scaled.y;
}

Vec2 Canvas::snapped(Vec2 point) const {
  // Rounded in pixels, then taken back to units: at a scale of 2 and an offset of 0.25, 3 lies at
  // pixel 6.25 and becomes 2.875, which toPixels puts at 6.
  return atRest_ ? (glm::floor(toPixels(point) + 0.5F) - placement_.offset) / placement_.scale : point;
}

Rect Canvas::snapped(const Rect& rect) const {
  if (!atRest_) return rect;
  // Both corners are rounded, not the size, so that rectangles which share an edge still share it.
  const Vec2 origin = snapped(rect.origin());
  // A hairline never vanishes.
  const Vec2 size = glm::max(snapped(rect.origin() + rect.size()) - origin, Vec2(1 / crispScale_));
  return {origin.x, origin.y, size.x, size.y};
}

Rect Canvas::snappedPicture(const Rect& rect) const {
  if (!atRest_) return rect;
  // The size is rounded as in rasterSize, so that up to kLargestRaster a picture gets one pixel of
  // the raster for each pixel of the display.
  const Vec2 size = glm::max(glm::round(rect.size() * crispScale_), Vec2(1)) / crispScale_;
  const Vec2 origin = snapped(rect.center() - size / 2.0F);
  return {origin.x, origin.y, size.x, size.y};
}

glm::ivec2 Canvas::rasterSize(Vec2 size) const {
  const Vec2 pixels = size * crispScale_;
  return glm::max(glm::round(pixels * std::min(kLargestRaster / std::max(pixels.x, pixels.y), 1.0F)), Vec2(1));
}

Vec4 Canvas::paintOf(Color color) const {
  const Color tinted = color * tint_;
  return Vec4(tinted.r, tinted.g, tinted.b, 1) * clamp01(tinted.a);
}

void Canvas::box(const Rect& rect, const BoxStyle& style) {
  const bool solid = style.fill.a > 0 || style.fillEnd.a > 0 || (style.border.a > 0 && style.borderWidth > 0);
  const Vec2 scale = glm::abs(placement_.scale);
  const float pixelsPerUnit = std::min(scale.x, scale.y);
  if (rect.empty() || tint_.a <= 0 || pixelsPerUnit == 0 || (!solid && style.shadow.a <= 0)) return;

  const Rect shape = snapped(rect);
  const FlatVertex look = boxLook(shape, style, solid);
  const Vec4 from = paintOf(style.fill);
  const Vec4 to = style.fillEnd == kClear ? from : paintOf(style.fillEnd);
  const auto paint = [&](FlatShader shader, const Rect& area) {
    Quad quad{look, look, look, look};
    for (size_t i = 0; const Vec2 corner : cornersOf(area)) {
      // Measured against the whole shape, whichever piece is painted, so that the gradient runs on
      // unbroken from piece to piece.
      const Vec2 along = (corner - shape.origin()) / shape.size();
      quad[i].pixel = toPixels(corner);
      quad[i].uv = (corner - shape.center()) * scale;
      quad[i++].color = glm::mix(from, to, style.horizontalGradient ? along.x : along.y);
    }
    device_.flat.add(shader, 0, quad);
  };

  const bool shadowed = style.shadow.a > 0;
  if (atRest_ && !shadowed && look.shape.z == 0 && look.shape.w == 0) return paint(FlatShader::Plain, shape);

  const Vec2 offset = glm::abs(style.shadowOffset);
  const float shadowReach = shadowed ? style.shadowBlur + std::max(offset.x, offset.y) : 0;
  const Rect outer = shape.inset(-shadowReach - 1 / pixelsPerUnit);
  // A rounded corner cuts less than a third of its radius into the box.
  const Rect inner = snapped(shape.inset((look.shape.z / 3 + look.shape.w + 2) / pixelsPerUnit));
  // The inner part stays clear of the corners and the border: a radius of 12 and a border of 2
  // pixels put it 12 / 3 + 2 + 2 = 8 pixels in, before snapping.
  const bool large = inner.width * inner.height * scale.x * scale.y > kLargeBoxPixels;
  // Off whole pixels the pieces could show seams, and a shadow without a box has to be painted in
  // the middle as well.
  if (!atRest_ || !solid || !large) return paint(FlatShader::Box, outer);
  // With a border alone the middle stays empty.
  if (from.a > 0 || to.a > 0) paint(FlatShader::Plain, inner);
  for (const Rect& strip : frameOf(outer, inner)) paint(FlatShader::Box, strip);
}

FlatVertex Canvas::boxLook(const Rect& shape, const BoxStyle& style, bool solid) const {
  constexpr float kSharpestBlur = 0.5F;
  const Vec2 scale = glm::abs(placement_.scale);
  const float pixelsPerUnit = std::min(scale.x, scale.y);
  const Vec2 halfSize = shape.size() * scale / 2.0F;
  float border = style.border.a > 0 ? style.borderWidth * pixelsPerUnit : 0;
  // Whole pixels keep a border crisp, and at least one keeps it visible: 2.25 becomes 2, and 0.3
  // becomes 1.
  if (atRest_ && border > 0) border = std::max(std::round(border), 1.0F);
  // All lengths are in display pixels here, to match the uv that box gives each corner. The radius
  // is held to half the shorter side.
  return {.shape = {halfSize, std::min({style.radius * pixelsPerUnit, halfSize.x, halfSize.y}), border},
          .borderColor = paintOf(style.border),
          .shadow = {style.shadowOffset * scale, std::max(style.shadowBlur * pixelsPerUnit, kSharpestBlur), solid},
          .shadowColor = paintOf(style.shadow)};
}

std::optional<size_t> Canvas::texturedQuad(const Rect& rect, unsigned texture, const Rect& uv, Color color) {
  const Vec4 paint = paintOf(color);
  if (rect.empty() || paint.a <= 0) return std::nullopt;
  const auto corners = cornersOf(rect);
  const auto uvs = cornersOf(uv);
  Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) quad[i] = {toPixels(corners[i]), uvs[i], paint};
  return device_.flat.add(FlatShader::Textured, texture, quad);
}

void Canvas::texturedSector(const Rect& rect, const gl::AtlasEntry& entry, float amount, Color color) {
  std::array<FlatVertex, 7> fan;
  size_t count = 0;
  const auto addPoint = [&](Vec2 fromMiddle) {
    const Vec2 share = 0.5F + fromMiddle / 2.0F;
    fan[count++] = {toPixels(rect.origin() + share * rect.size()), entry.uv.origin() + share * entry.uv.size(),
                    paintOf(color)};
  };
  const auto addOnEdge = [&](float turns) {
    const Vec2 way(std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi));
    // Dividing by the longer part pushes the point from the circle out to the square: an eighth of
    // a turn gives (1, -1), the top right corner.
    addPoint(way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  addPoint({0, 0});
  addOnEdge(0);
  // Corners the sweep has passed. At 0.5 they are the two on the right, so the fan is middle, top,
  // two corners and bottom.
  for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
    if (corner < amount) addOnEdge(corner);
  }
  addOnEdge(amount);
  device_.flat.add(FlatShader::Textured, entry.texture, std::span(fan.data(), count));
}

void Canvas::sprite(const Rect& rect, std::string_view name, Color color, Fill fill) {
  const float amount = clamp01(fill.amount);
  if (rect.empty() || amount == 0) return;
  const gl::AtlasEntry& entry = device_.atlas.sprite(name, rasterSize(rect.size()));
  const Rect shown = snappedPicture(rect);
  if (fill.way == Fill::Way::Clockwise) return texturedSector(shown, entry, amount, color);
  // Upwards keeps the foot: 0.25 shows the rows from 0.75 down. The picture and its uv are cut
  // alike, so nothing is squeezed, and the raster is the same for every amount.
  const Rect share = fill.way == Fill::Way::Rightwards ? Rect{0, 0, amount, 1} : Rect{0, 1 - amount, 1, amount};
  texturedQuad(partOf(shown, share), entry.texture, partOf(entry.uv, share), color);
}

void Canvas::expectSprite(Vec2 size, std::string_view name) {
  // The size must be the one later given to sprite, under the same crispScale, for the raster to
  // match.
  if (size.x * size.y > kLargeSpriteArea) device_.atlas.expectSprite(name, rasterSize(size));
}

void Canvas::nineSlice(const Rect& rect, std::string_view name, float border, Color color) {
  if (rect.empty()) return;
  // One raster at natural size serves every rectangle.
  const gl::AtlasEntry& entry = device_.atlas.sprite(name, rasterSize(sprites::naturalSize(name)));
  const Rect shown = snapped(rect);
  const float pixels = std::round(border * crispScale_);
  const float shownBorder = std::min({pixels / crispScale_, shown.width / 2, shown.height / 2});
  // With a border of 8 and a crispScale of 2, 16 of 64 raster pixels make the cuts 0, 0.25, 0.75
  // and 1, while a shown width of 100 is cut at 0.08 and 0.92.
  const auto xs = slices(shownBorder, shown.width);
  const auto ys = slices(shownBorder, shown.height);
  const auto us = slices(pixels, entry.box.width);
  const auto vs = slices(pixels, entry.box.height);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [row, column](const auto& across, const auto& down) {
        return Rect{across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
      };
      texturedQuad(partOf(shown, cell(xs, ys)), entry.texture, partOf(entry.uv, cell(us, vs)), color);
    }
  }
}

void Canvas::texture(const Rect& rect, Texture& texture, Color color, const Rect& uv) {
  if (!rect.empty()) texturedQuad(snapped(rect), gl::DeviceTexture::of(texture).name, uv, color);
}

void Canvas::text(Vec2 topLeft, std::string_view text, Font font, float size, Color color) {
  const float pixelSize = size * crispScale_;
  if (pixelSize <= 0) return;
  const float phases = pixelSize > kLargestPhasedText ? 1 : fonts::kGlyphPhases;
  const Vec2 start = snapped(topLeft + Vec2(0, fonts::ascent(font, size)));
  for (fonts::Pen pen(text, font); pen.next();) {
    // The pen's place in steps of a fraction of a pixel. With four phases, 10.3 pixels is 41
    // steps: 10 whole pixels and phase 1.
    const float steps = std::round(pen.x() * pixelSize * phases);
    const float wholePixels = std::floor(steps / phases);
    const auto phase = static_cast<int>(steps - wholePixels * phases);
    const gl::AtlasEntry& glyph = device_.atlas.glyph(pen.character(), font, pixelSize, phase);
    const Vec2 corner = start + (glyph.box.origin() + Vec2(wholePixels, 0)) / crispScale_;
    const Vec2 extent = glyph.box.size() / crispScale_;
    texturedQuad({corner.x, corner.y, extent.x, extent.y}, glyph.texture, glyph.uv, color);
  }
}

void Canvas::view(const Rect& rect, const Camera& camera) {
  if (rect.empty() || tint_.a <= 0) return;
  gl::StagePicture& picture = device_.stagePicture(camera, rasterSize(rect.size()));
  // A target's rows run from the bottom.
  const std::optional<size_t> piece =
      texturedQuad(snappedPicture(rect), picture.target.texture(), {0, 1, 1, -1}, kWhite);
  // The piece's number ties the camera's picture to the quad that shows it; without a quad there
  // is nothing to show.
  if (piece) device_.showStage(camera, picture, *piece);
}

}  // namespace dunmarra
