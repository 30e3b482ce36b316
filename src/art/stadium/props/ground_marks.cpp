/*
 * Draws the flat marks that lie on the grass around an object, and the pointer over a player's
 * head. Each mark is a child object that shows the same square, which reaches 1 to each side, so
 * the child's scale is the mark's half size. The squares share one lift, and the materials' order
 * values, from -8 for the zone to -6 for the ring and chevrons, rank them where they overlap.
 */
#include "art/stadium/props.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art {
namespace {

/// Clear of the grass and its markings, even for an object that stands exactly on them.
constexpr float kLift = 0.015F;
/// How far the long shadows stretch, in radii of the spot.
constexpr float kShadowReach = 2.3F;
/// The theme's lime would be lost on grass.
constexpr Color kMarkerYellow = rgb(0xFFE92E);

MeshData buildSquare() {
  MeshData mesh;
  shapes::addFace(mesh, shapes::patch({-1, -1}, {1, 1}, kLift));
  return mesh;
}

/// A dark spot, and a faint long shadow from each of the four masts.
Image paintShadow() {
  constexpr int kSide = 64;
  const Vec2 fromMast = glm::normalize(Vec2{0.7F, 0.8F});
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measures in radii of the spot, from 0 in the middle to 2.3 at the edge. The absolute value
      // folds the four quarters together, so the one shadow worked out below appears in all four.
      const Vec2 point = glm::abs((Vec2(x, y) + 0.5F) * (2.0F / kSide) - 1.0F) * kShadowReach;
      const float spot = 1 - glm::smoothstep(0.15F, 0.97F, glm::length(point));
      // The cross product gives the distance from the shadow's centre line, and the dot product
      // below the distance along it. The shadow has faded out by 2.875, before its centre line
      // leaves the image at about 3.06.
      const float offLine = std::abs(point.x * fromMast.y - point.y * fromMast.x);
      const float cast = (1 - glm::smoothstep(0.12F, 0.45F, offLine)) *
                         (1 - glm::smoothstep(0.6F, kShadowReach * 1.25F, glm::dot(point, fromMast)));
      image.setPixel(x, y, rgb(0x04140C, 0.44F * spot + 0.17F * cast));
    }
  }
  return image;
}

/// A cone that hangs over the player's head.
MeshData buildPointer() {
  constexpr float kTip = 2.1F;
  constexpr Vec2 kRim{0.22F, kTip + 0.4F};
  MeshData mesh;
  // The outline runs from the top down as radius and height, so the cone hangs with its tip at 2.1
  // and its rim at 2.5.
  shapes::addLathe(mesh, std::array<Vec2, 4>{{{0, kRim.y + 0.04F}, kRim, kRim, {0, kTip}}}, kMarkerYellow, 10);
  return mesh;
}

Image paintMarker() {
  return Image::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -64 128 128">
    <circle r="33" fill="#FFF27A" fill-opacity="0.22" stroke="#0B1830" stroke-opacity="0.5" stroke-width="13"/>
    <circle r="33" fill="none" stroke="#FFE92E" stroke-width="8.5"/>
    <path d="M0 -62L20 -38L0 -43L-20 -38Z" fill="#0B1830" fill-opacity="0.5" stroke="#0B1830" stroke-opacity="0.5"
          stroke-width="4" stroke-linejoin="round"/>
    <path d="M0 -62L20 -38L0 -43L-20 -38Z" fill="#FFFFFF"/></svg>)",
                        256, 256);
}

Image paintChevrons() {
  return Image::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-32 -32 64 64">
    <g fill="#FFE92E" stroke="#0B1830" stroke-opacity="0.5" stroke-width="1.5" stroke-linejoin="round">
    <path d="M0 -30L28 -14V-3L0 -19L-28 -3V-14Z"/><path d="M0 -13L28 3V14L0 -2L-28 14V3Z" opacity="0.8"/>
    <path d="M0 4L28 20V31L0 15L-28 31V20Z" opacity="0.55"/></g></svg>)",
                        256, 256);
}

void addMark(Object& object, std::string name, float radius, const MaterialRef& material) {
  Object& mark = object.addChild(std::move(name));
  // A height scale of 1 leaves kLift as it is, whatever the radius.
  mark.setLocalScale({radius, 1, radius});
  show(mark, sharedMesh<buildSquare>(), material);
}

}  // namespace

void addBlobShadow(Object& object, float radius) {
  // The material is made once and shared by every shadow, which lets them be drawn together.
  static const MaterialRef material =
      makeMaterial({.shader = "shadow", .texture = sharedTexture<paintShadow>(), .blend = Blend::Alpha, .order = -7});
  addMark(object, "Shadow spot", radius * kShadowReach, material);
}

void addSelectionMarker(Object& object) {
  // The ring is drawn at 33 of the image's 64 units, so it lies about 0.72 from the player, and
  // the arrow's tip about 1.36.
  constexpr float kReach = 1.4F;
  show(object, sharedMesh<buildPointer>(), {.shader = "floodlit"});
  addMark(
      object, "Ring", kReach,
      makeMaterial({.shader = "sharp", .texture = sharedTexture<paintMarker>(), .blend = Blend::Alpha, .order = -6}));
}

void addGuideArrow(Object& object) {
  constexpr float kHalfLength = 1.3F;
  constexpr float kGap = 1.6F;
  addMark(
      object, "Chevrons", kHalfLength,
      makeMaterial({.shader = "sharp", .texture = sharedTexture<paintChevrons>(), .blend = Blend::Alpha, .order = -6}));
  // The mark just added is the last child, so this must directly follow addMark. The chevrons then
  // reach from 1.6 to 4.2 ahead.
  object.children().back()->setLocalPosition({0, 0, kGap + kHalfLength});
}

void addTargetZone(Object& object, Vec2 halfSize) {
  addMark(
      object, "Zone", 1,
      makeMaterial({.shader = "unlit", .color = kMarkerYellow.withAlpha(0.3F), .blend = Blend::Alpha, .order = -8}));
  // Replaces the even scale from addMark, since a zone can differ in x and z.
  object.children().back()->setLocalScale({halfSize.x, 1, halfSize.y});
}

}  // namespace dunmarra::art
