/*
 * Builds the floodlights as three meshes: steel masts with dark backing panels, the lamp faces,
 * and additive halos. banks() derives the lamp frames from the ring of bays. The three builders
 * each call it afresh, so backing, lamps and halo line up only while it gives the same list every
 * time.
 */
#include "art/stadium/bowl/bowl.h"
#include "art/stadium/palette.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art::bowl {
namespace {

using namespace shapes;

constexpr Vec2 kMastHead{20, 41};
constexpr float kLampSize = 1.25F;

/// A frame of lamps that looks at the centre spot.
struct Bank {
  Vec3 centre;
  int columns;
  int rows;

  Vec3 facing() const { return -glm::normalize(centre); }
  Vec2 size() const { return Vec2(columns, rows) * kLampSize; }
  Corners face(float forward, Vec2 size) const { return panel(centre + facing() * forward, facing(), size); }
};

bool carriesMast(const Bay& bay) {
  // The product is 0.5 for a bay that faces 45 degrees and 0.25 for its neighbours at 15 and 75,
  // so only the middle bay of each corner passes.
  return std::abs(bay.inward().x * bay.inward().z) > 0.45F;
}

std::vector<Bank> banks() {
  std::vector<Bank> all;
  for (const Bay& bay : bays()) {
    const bool straight = std::abs(bay.inward().x * bay.inward().z) < 0.01F;
    // Hangs at (4.8, 25.3), in front of the roof's lip and a little below it. The corner bays at
    // 0.25 pass neither test and get no lamps.
    if (straight) all.push_back({bay.middle(kRoofLip - Vec2{1.2F, 0.7F}), 4, 1});
    if (carriesMast(bay)) all.push_back({bay.middle(kMastHead), 7, 4});
  }
  return all;
}

MeshData buildMasts() {
  MeshData mesh;
  for (const Bay& bay : bays()) {
    if (!carriesMast(bay)) continue;
    const Bay legs = bay.slice(0.36F, 0.64F);
    const Vec3 head = bay.middle(kMastHead + Vec2{0.8F, 0});
    const Color steel = shaded(palette::kConcrete, 0.7F);
    for (const Rib& leg : {legs.left, legs.right}) addRod(mesh, leg.at(kRoofBack), head, 0.4F, steel);
    addRod(mesh, bay.middle(lerp(kRoofLip, kRoofBack, 0.4F)), head, 0.2F, steel);
  }
  // Set 0.15 behind the lamps, so that the two surfaces do not flicker through each other.
  for (const Bank& bank : banks()) addFace(mesh, bank.face(-0.15F, bank.size() + 0.3F), palette::kNavy);
  return mesh;
}

MeshData buildLamps() {
  MeshData mesh;
  for (const Bank& bank : banks()) {
    // One picture per lamp: a frame of 7 by 4 spans 7 by 4 repeats, which needs a repeating
    // texture.
    addPicture(mesh, bank.face(0, bank.size()), {0, 0, 1.0F * bank.columns, 1.0F * bank.rows});
  }
  return mesh;
}

MeshData buildGlow() {
  MeshData mesh;
  for (const Bank& bank : banks()) addFace(mesh, bank.face(2, Vec2{3.2F, 2.4F} * bank.size().x));
  return mesh;
}

Image paintLamp() {
  return Image::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">
    <rect width="32" height="32" fill="#3D4F80"/><circle cx="16" cy="16" r="14" fill="#BBD2FF"/>
    <circle cx="16" cy="16" r="12" fill="#FFFFFF"/></svg>)",
                        32, 32);
}

/// A halo with four thin rays.
Image paintGlow() {
  constexpr int kSide = 128;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 point = glm::abs((Vec2(x, y) + 0.5F) * (2.0F / kSide) - 1.0F);
      // Reaches 0 on the circle that touches the image's edges, so the halo fades out before the
      // square can show.
      const float nearness = clamp01(1 - glm::length(point));
      const float rays = std::exp(-point.y * 30) + 0.4F * std::exp(-std::abs(point.x - point.y) * 26);
      const float strength = nearness * nearness * 0.62F + rays * nearness * 0.3F;
      image.setPixel(x, y, rgb(0xDCE8FF, clamp01(strength)));
    }
  }
  return image;
}

}  // namespace

void addFloodlights(Object& object) {
  show(object, sharedMesh<buildMasts>(), {.shader = "unlit", .twoSided = true});
  show(object, sharedMesh<buildLamps>(), {.shader = "unlit", .texture = sharedTexture<paintLamp>({.repeat = true})});
  show(object, sharedMesh<buildGlow>(),
       {.shader = "unlit", .texture = sharedTexture<paintGlow>(), .blend = Blend::Additive, .order = -1});
}

}  // namespace dunmarra::art::bowl
