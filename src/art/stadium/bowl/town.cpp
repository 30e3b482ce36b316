/*
 * Builds the town round the stadium as one mesh with one texture: a paved forecourt and three
 * rings of box-shaped buildings. Fixed seeds make the town come out the same each time, but an
 * added or removed random draw changes every building after it.
 */
#include "art/stadium/bowl/bowl.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art::bowl {
namespace {

using namespace shapes;

constexpr int kWindows = 16;
constexpr int kWindowPixels = 8;
constexpr float kStorey = 3;
/// The texture's corner is bare wall, for whatever has no windows.
constexpr Rect kBareWall{0.01F, 0.01F, 0, 0};
constexpr Color kWall = rgb(0x44528F);

Image paintWindows() {
  Random random(6);
  Image image(kWindows * kWindowPixels, kWindows * kWindowPixels, kWall);
  for (int i = 0; i < kWindows * kWindows; ++i) {
    const Color pane = random.range(0, 3) == 0 ? rgb(0xFFDC8C) : shaded(kWall, 0.6F);
    // The pane starts 3 pixels into its cell, which leaves the texture's corner plain for
    // kBareWall, at about pixel 1.
    image.draw(Image(4, 4, pane), i % kWindows * kWindowPixels + 3, i / kWindows * kWindowPixels + 3);
  }
  return image;
}

void addBuilding(MeshData& mesh, Vec3 place, int storeys, Random& random) {
  const glm::ivec2 windows{random.range(4, 9), random.range(4, 9)};
  const Vec2 half = Vec2(windows) * kStorey / 2.0F;
  const Vec2 middle{place.x, place.z};
  const Corners roof = patch(middle - half, middle + half, storeys * kStorey);
  addPicture(mesh, roof, kBareWall, shaded(kWhite, random.range(0.5F, 0.7F)));
  for (int side = 0; side < 4; ++side) {
    const Vec3 left = roof[(side + 1) % 4];
    // Starts at a whole window, so no pane is cut at a building's edge. Starting at 12 with 8
    // windows runs from 0.75 to 1.25, which is why the texture must repeat.
    const Rect uv{1.0F * random.range(0, kWindows) / kWindows, 1.0F * random.range(0, kWindows) / kWindows,
                  1.0F * windows[side % 2] / kWindows, 1.0F * storeys / kWindows};
    addPicture(mesh, {left, roof[side], withY(roof[side], 0), withY(left, 0)}, uv,
               shaded(kWhite, side % 2 == 0 ? 0.75F : 0.95F));
  }
}

/// The lamplit square that the stadium stands in.
void addForecourt(MeshData& mesh) {
  constexpr float kEdge = 75;
  for (const Bay& bay : bays()) {
    MeshData paving;
    addFace(paving, bay.strip({kEdge, -0.1F}, {kRoofBack.x - 2, -0.1F}), {0.3F, 0.33F, 0.41F}, {1.9F, 1.55F, 1.05F});
    // Pins the paving to the bare wall, so no windows appear on it. The separate mesh keeps this
    // away from other vertices.
    for (Vertex& vertex : paving.vertices) vertex.uv = kBareWall.origin();
    mesh.append(paving);
  }
}

MeshData buildTown() {
  constexpr int kRings = 3;
  constexpr int kBuildingsInRing = 30;
  MeshData mesh;
  Random random(8);
  addForecourt(mesh);
  for (int ring = 0; ring < kRings; ++ring) {
    for (int i = 0; i < kBuildingsInRing; ++i) {
      // Buildings stand 12 degrees apart, and each ring is turned 4.8 degrees from the last, so
      // the gaps do not line up.
      const Vec3 way = compass(360 * (i + ring * 0.4F + random.range(-0.15F, 0.15F)) / kBuildingsInRing);
      const float distance = 165 + 55 * ring + random.range(-12.0F, 12.0F);
      addBuilding(mesh, way * distance, random.range(2, 6 + 4 * ring), random);
    }
  }
  return mesh;
}

}  // namespace

void addTown(Object& object) {
  show(object, sharedMesh<buildTown>(),
       {.shader = "sharp", .texture = sharedTexture<paintWindows>({.repeat = true}), .order = 4});
}

}  // namespace dunmarra::art::bowl
