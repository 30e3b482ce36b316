#include "art/stadium/bowl/bowl.h"
#include "art/stadium/noise.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art::bowl {
namespace {

constexpr float kSkyRadius = 380;
constexpr int kRings = 6;
constexpr int kSides = 20;
/// The picture covers the sky from the horizon up to here; above, it is plain night.
constexpr float kPaintedDegrees = 54;
constexpr Color kLand = rgb(0x141B3A);

/// Evenly spaced from the horizon up.
using Gradient = std::array<Color, 7>;
constexpr Gradient kTowardsSunset{rgb(0xFFC26B), rgb(0xFF9A62), rgb(0xD9688A), rgb(0x6F52A8),
                                  rgb(0x2F3F94), rgb(0x1B2C72), rgb(0x13215A)};
constexpr Gradient kTowardsNight{rgb(0xC883A0), rgb(0x7F6CB4), rgb(0x425AAE), rgb(0x27449A),
                                 rgb(0x1C327E), rgb(0x162868), rgb(0x13215A)};

Color sample(const Gradient& gradient, float height) {
  const float place = clamp01(height) * (gradient.size() - 1.001F);
  const auto below = static_cast<size_t>(place);
  return mix(gradient[below], gradient[below + 1], place - below);
}

/// The far side of the town, for a camera that rises above the roof.
void paintSkyline(Image& image) {
  Random random(5);
  for (int left = 0; left < image.width;) {
    const int width = random.range(3, 9);
    const int height = random.range(2, 6) + (random.range(0, 5) == 0 ? random.range(2, 8) : 0);
    image.draw(Image(width, height, kLand), left, image.height - height);
    left += width;
  }
}

Image paintSky() {
  // The sun has set behind the stand that the match camera faces.
  constexpr float kSunsetTurn = 0.29F;
  Image image(1024, 192);
  const Noise banks(9, 9, 1);
  const Noise wisps(30, 26, 2);
  const Noise curls(96, 60, 3);
  for (int x = 0; x < image.width; ++x) {
    const float turn = (x + 0.5F) / image.width;
    const float sunset = 0.5F + 0.5F * std::cos((turn - kSunsetTurn) * 2 * kPi);
    for (int y = 0; y < image.height; ++y) {
      const float height = 1 - (y + 0.5F) / image.height;
      const Color clear = mix(sample(kTowardsNight, height), sample(kTowardsSunset, height), sunset * sunset);
      const Vec2 point{turn, height + turn};
      const float cloud = banks.at(point) * 0.7F + wisps.at(point) * 0.42F + curls.at(point) * 0.17F;
      // Thin cloud catches the last of the sun, and thick cloud shades itself.
      const Color lining = sample(kTowardsSunset, height - 0.16F - 0.16F * sunset);
      const Color lit = mix(lining, mix(clear, kLand, 0.25F), glm::smoothstep(0.35F, 1.0F, cloud) * 0.75F);
      const float cover = glm::smoothstep(0.05F, 0.42F, cloud) * 0.7F * clamp01((1 - height) * 2.5F);
      image.setPixel(x, y, mix(clear, lit, cover));
    }
  }
  paintSkyline(image);
  return image;
}

/// A dome, closed below by the land, which takes the colour of the picture's last row.
MeshData buildSky() {
  std::vector<Vertex> points;
  const auto addRing = [&points](float radius, float height, float v) {
    for (int side = 0; side <= kSides; ++side) {
      const float turn = 1.0F * side / kSides;
      points.push_back({.position = withY(shapes::compass(360 * turn) * radius, height), .uv = {1 - turn, v}});
    }
  };
  constexpr float kLandHeight = -0.3F;
  addRing(0, kSkyRadius, 0);
  for (int ring = kRings; ring >= 0; --ring) {
    const float rise = glm::radians(kPaintedDegrees * ring / kRings);
    addRing(kSkyRadius * std::cos(rise), kSkyRadius * std::sin(rise) + kLandHeight, 1 - 1.0F * ring / kRings);
  }
  addRing(0, kLandHeight, 1);
  MeshData mesh;
  mesh.addGrid(points, kRings + 3, kSides + 1);
  return mesh;
}

}  // namespace

void addSky(Object& object) {
  // Last of the opaque things, so that only what shows of it is painted.
  show(object, sharedMesh<buildSky>(),
       {.shader = "unlit", .texture = sharedTexture<paintSky>({.mipmaps = false}), .order = 9});
}

}  // namespace dunmarra::art::bowl
