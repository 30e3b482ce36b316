#include "art/stadium/field/field.h"
#include "art/stadium/noise.h"
#include "art/stadium/pitch.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art::field {
namespace {

using namespace pitch;

/// A tile holds a light and a dark stripe, and four tiles fill each half exactly.
constexpr float kTileSize = kHalfLength / 4;
constexpr int kTilePixels = 512;
constexpr Color kDarkGrass = rgb(0x3D9638);
constexpr Color kLightGrass = rgb(0x5AB545);

/// 1 and 0 by turns, with edges as soft as a mower leaves them.
float stripe(float place) {
  const float fromMiddle = std::abs(glm::fract(place - 0.25F) - 0.5F);
  return clamp01((fromMiddle - 0.25F) * 110 + 0.5F);
}

/// How light the grass lies: stripes, squares, diamonds or tartan. x runs across the pitch and y along it.
float mowing(int number, Vec2 point) {
  switch (number) {
    case 1: return stripe(point.y);
    case 2: return 0.62F * stripe(point.y) + 0.38F * stripe(point.x);
    case 3: return 0.5F * (stripe(point.x + point.y) + stripe(point.x - point.y));
    default: return 0.7F * stripe(point.y * 2) + 0.3F * stripe(point.x + 0.25F);
  }
}

/// The lie of the blades and tufts, pixel by pixel, as a change of brightness.
std::vector<float> growTurf() {
  const Noise patches(9, 9, 1);
  const Noise tufts(56, 84, 2);
  const Noise blades(170, 256, 3);
  Random random(4);
  std::vector<float> turf;
  turf.reserve(static_cast<size_t>(kTilePixels) * kTilePixels);
  for (int i = 0; i < kTilePixels * kTilePixels; ++i) {
    const Vec2 point = Vec2(i % kTilePixels, i / kTilePixels) / Vec2(kTilePixels);
    turf.push_back(0.018F * patches.at(point) + 0.03F * tufts.at(point) + 0.055F * blades.at(point) +
                   random.range(-0.06F, 0.06F));
  }
  return turf;
}

/// Bright in the middle and dimmer towards the boards, and worn in front of the goals.
Color floodlight(Vec2 place, const Noise& unevenness) {
  const Vec2 outwards = place / Vec2{kHalfWidth + kSurround, kHalfLength + kSurround};
  const float edge = std::pow(outwards.x, 4.0F) + std::pow(outwards.y, 4.0F);
  const float light = 0.98F - 0.12F * edge + 0.02F * unevenness.at(outwards / 2.0F);
  const float fromGoal = glm::distance(Vec2{place.x * 0.7F, std::abs(place.y)}, Vec2{0, kHalfLength - 2});
  const float wear = clamp01(1 - fromGoal / 5);
  return {light * (0.84F + 0.3F * wear), light, light * (0.95F + 0.1F * wear)};
}

MeshData buildGrass() {
  constexpr int kColumns = 15;
  constexpr int kRows = 21;
  const Vec2 reach{kHalfWidth + kSurround, kHalfLength + kSurround};
  const Noise unevenness(7, 9, 5);
  std::vector<Vertex> points;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 place = reach * Vec2{2.0F * column / (kColumns - 1) - 1, 1 - 2.0F * row / (kRows - 1)};
      points.push_back(
          {.position = {place.x, 0, place.y}, .uv = place / kTileSize, .color = floodlight(place, unevenness)});
    }
  }
  MeshData mesh;
  mesh.addGrid(points, kRows, kColumns);
  return mesh;
}

}  // namespace

Image paintMowingPattern(int number) {
  static const std::vector<float> turf = growTurf();
  Image image(kTilePixels, kTilePixels);
  for (int y = 0; y < kTilePixels; ++y) {
    for (int x = 0; x < kTilePixels; ++x) {
      const Color mown = mix(kDarkGrass, kLightGrass, mowing(number, (Vec2(x, y) + 0.5F) / Vec2(kTilePixels)));
      const float blade = turf[y * kTilePixels + x];
      // Blades that catch the light are yellower as well as brighter.
      image.setPixel(x, y, mown * Color{1.15F + 2 * blade, 1 + blade, 1 + blade});
    }
  }
  return image;
}

MaterialRef addGrass(Object& object) {
  MaterialRef grass = makeMaterial({.shader = "grass", .texture = textures::get("GroundTextures/ground1"), .order = 1});
  show(object, sharedMesh<buildGrass>(), grass);
  return grass;
}

}  // namespace dunmarra::art::field
