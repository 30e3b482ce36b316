#include "art/stadium/props.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art {
namespace {

/// Clear of the grass and its markings, even for an object that stands exactly on them.
constexpr float kLift = 0.015F;

MeshData buildSquare() {
  MeshData mesh;
  shapes::addFace(mesh, shapes::patch({-1, -1}, {1, 1}, kLift));
  return mesh;
}

Image paintShadow() {
  constexpr int kSide = 32;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float fromMiddle = glm::length((Vec2(x, y) + 0.5F) * (2.0F / kSide) - 1.0F);
      image.setPixel(x, y, rgb(0x04140C, 0.55F * (1 - glm::smoothstep(0.15F, 0.97F, fromMiddle))));
    }
  }
  return image;
}

// Yellow with a dark edge, since the theme's lime would be lost on grass.
Image paintMarker() {
  return Image::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -64 128 128">
    <circle r="33" fill="#FFF27A" fill-opacity="0.22" stroke="#0B1830" stroke-opacity="0.5" stroke-width="13"/>
    <circle r="33" fill="none" stroke="#FFE92E" stroke-width="8.5"/>
    <path d="M0 -62L20 -38L0 -43L-20 -38Z" fill="#0B1830" fill-opacity="0.5" stroke="#0B1830" stroke-opacity="0.5"
          stroke-width="4" stroke-linejoin="round"/>
    <path d="M0 -62L20 -38L0 -43L-20 -38Z" fill="#FFFFFF"/></svg>)",
                        256, 256);
}

void addMark(Object& object, std::string name, float radius, const MaterialRef& material) {
  Object& mark = object.addChild(std::move(name));
  mark.setLocalScale({radius, 1, radius});
  show(mark, sharedMesh<buildSquare>(), material);
}

}  // namespace

void addBlobShadow(Object& object, float radius) {
  static const MaterialRef material =
      makeMaterial({.shader = "unlit", .texture = sharedTexture<paintShadow>(), .blend = Blend::Alpha, .order = -7});
  addMark(object, "Shadow spot", radius, material);
}

void addSelectionMarker(Object& object) {
  constexpr float kReach = 1.6F;
  addMark(
      object, "Ring", kReach,
      makeMaterial({.shader = "sharp", .texture = sharedTexture<paintMarker>(), .blend = Blend::Alpha, .order = -6}));
}

}  // namespace dunmarra::art
