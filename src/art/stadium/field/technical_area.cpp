#include "art/stadium/bowl/bowl.h"
#include "art/stadium/field/field.h"
#include "art/stadium/palette.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art::field {
namespace {

using namespace palette;
using namespace pitch;
using namespace shapes;

constexpr float kTunnelHalfWidth = 2.2F;
constexpr float kTunnelHeight = 2.9F;
constexpr int kArchPoints = 11;

constexpr float kDugoutHalfLength = 3.4F;
constexpr float kDugoutZ = kTechnicalAreaHalfWidth - kDugoutHalfLength - 0.3F;
constexpr float kDugoutBackX = kTunnelX - 2.2F;
/// From the foot of its back wall to the lip of its roof: (towards the pitch, height).
constexpr std::array<Vec2, 5> kShelter{{{0, 0}, {0, 1.2F}, {0.25F, 1.8F}, {0.85F, 2.15F}, {1.7F, 2.2F}}};

/// A rounded square arch across the tunnel, from -z to +z.
std::array<Vec3, kArchPoints> arch(float x) {
  std::array<Vec3, kArchPoints> points{};
  for (int i = 0; i < kArchPoints; ++i) {
    const Vec3 round = compass(180 - 180.0F * i / (kArchPoints - 1));
    const auto squared = [](float value) { return std::copysign(std::pow(std::abs(value), 0.6F), value); };
    points[i] = {x, kTunnelHeight * squared(round.x), kTunnelHalfWidth * squared(round.z)};
  }
  return points;
}

void addTunnel(MeshData& mesh) {
  constexpr int kHoops = 5;
  const auto hoopX = [](int hoop) { return lerp(kTunnelX, bowl::kFarSideX + 0.1F, 1.0F * hoop / kHoops); };
  for (int hoop = 0; hoop < kHoops; ++hoop) {
    const auto front = arch(hoopX(hoop));
    const auto back = arch(hoopX(hoop + 1));
    const Color lining = mix(kNavy, kNight, 1.0F * hoop / kHoops);
    for (int i = 0; i + 1 < kArchPoints; ++i) {
      addFace(mesh, {back[i], back[i + 1], front[i + 1], front[i]}, hoop % 2 == 0 ? kBlue : kSteel);
      addFace(mesh, {front[i], front[i + 1], back[i + 1], back[i]}, lining);
    }
  }
  addTube(mesh, arch(kTunnelX), 0.16F, kLime, 5);

  // A lit doorway at the far end, and a carpet from it.
  const auto end = arch(hoopX(kHoops));
  for (int i = 0; i + 1 < kArchPoints; ++i) {
    addFace(mesh, {end[i], end[i + 1], withY(end[i + 1], -0.1F), withY(end[i], -0.1F)}, kNight);
  }
  addFace(mesh, panel({hoopX(kHoops) + 0.05F, 1.05F, 0}, kRight, {1.9F, 2.1F}), rgb(0xFFF2CC), rgb(0xFFC070));
  addFace(mesh, patch({hoopX(kHoops), -1.3F}, {kTunnelX, 1.3F}, 0.02F), shaded(kRed, 0.8F));
}

Vec3 shelterPoint(size_t index, float z) {
  return {kDugoutBackX + kShelter[index].x, kShelter[index].y, z};
}

void addDugout(MeshData& mesh, float middleZ, Color seatColor) {
  const float left = middleZ - kDugoutHalfLength;
  const float right = middleZ + kDugoutHalfLength;
  addBox(mesh, {kDugoutBackX, 0, left}, {kTunnelX - 0.2F, 0.08F, right}, kNavy);
  for (size_t i = 0; i + 1 < kShelter.size(); ++i) {
    const Corners pane{shelterPoint(i + 1, left), shelterPoint(i + 1, right), shelterPoint(i, right),
                       shelterPoint(i, left)};
    addFace(mesh, pane, kNavy, shaded(kNavy, 1.5F));
    addFace(mesh, {pane[3], pane[2], pane[1], pane[0]}, rgb(0x5F8FD6), rgb(0x9CC4F5));
  }
  const size_t lip = kShelter.size() - 1;
  for (const float z : {left, lerp(left, right, 1 / 3.0F), lerp(left, right, 2 / 3.0F), right}) {
    std::array<Vec3, kShelter.size()> hoop{};
    for (size_t i = 0; i <= lip; ++i) hoop[i] = shelterPoint(i, z);
    addTube(mesh, hoop, 0.05F, kWhite, 4);
  }
  addRod(mesh, shelterPoint(lip, left), shelterPoint(lip, right), 0.07F, kWhite);
  for (const float z : {left, right}) addRod(mesh, shelterPoint(lip, z), withY(shelterPoint(lip, z), 0), 0.05F, kWhite);

  constexpr int kSeats = 9;
  for (int seat = 0; seat < kSeats; ++seat) {
    const Vec3 foot{kDugoutBackX + 0.2F, 0, lerp(left, right, (seat + 0.5F) / kSeats)};
    addBox(mesh, foot + Vec3{0, 0.35F, -0.27F}, foot + Vec3{0.6F, 0.52F, 0.27F}, seatColor);
    addBox(mesh, foot + Vec3{0, 0.52F, -0.25F}, foot + Vec3{0.14F, 1.25F, 0.25F}, seatColor);
  }
}

MeshData buildTechnicalArea() {
  MeshData mesh;
  addTunnel(mesh);
  addDugout(mesh, kDugoutZ, rgb(0x3D8BF5));
  addDugout(mesh, -kDugoutZ, kRed);
  return mesh;
}

MeshData buildBenches() {
  constexpr float kHalfBench = kDugoutHalfLength - 0.3F;
  MeshData mesh;
  Random random(2);
  for (const float z : {kDugoutZ, -kDugoutZ}) {
    const Vec3 middle{kDugoutBackX + 1.1F, 0.2F, z};
    const Color tint = kWhite.withAlpha(z > 0 ? 0 : 1);
    bowl::addFans(mesh, middle - kForward * kHalfBench, middle + kForward * kHalfBench, tint, random);
  }
  return mesh;
}

}  // namespace

void addTechnicalArea(Object& object, const MaterialRef& fans) {
  show(object, sharedMesh<buildBenches>(), fans);
  show(object, sharedMesh<buildTechnicalArea>(), {.shader = "floodlit"});
}

}  // namespace dunmarra::art::field
