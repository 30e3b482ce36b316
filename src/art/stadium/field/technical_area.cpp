/*
 * Builds the tunnel and the two dugouts that fill the gap in the advertising boards on the -x
 * side. The tunnel is a row of arches joined by faces, and its far end carries a painted picture
 * of a corridor. Both dugouts come from one routine, placed at equal distances on either side of
 * the halfway line, and the people on their benches are added with the same helper as the crowd.
 * There are three meshes because the people, the picture and the solid parts each need a different
 * material.
 */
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
// Leaves 0.3 between the outer end of a dugout and the end of the boards. The inner end lies at
// kTechnicalAreaHalfWidth - 7.1, which must stay above kTunnelHalfWidth or the dugouts would run
// into the tunnel.
constexpr float kDugoutZ = kTechnicalAreaHalfWidth - kDugoutHalfLength - 0.3F;
constexpr float kDugoutBackX = kTunnelX - 2.2F;
/// From the foot of its back wall to the lip of its roof: (towards the pitch, height).
constexpr std::array<Vec2, 5> kShelter{{{0, 0}, {0, 1.2F}, {0.25F, 1.8F}, {0.85F, 2.15F}, {1.7F, 2.2F}}};

/// A rounded square arch across the tunnel, from -z to +z.
std::array<Vec3, kArchPoints> arch(float x) {
  std::array<Vec3, kArchPoints> points{};
  for (int i = 0; i < kArchPoints; ++i) {
    const Vec3 round = compass(180 - 180.0F * i / (kArchPoints - 1));
    // A power below 1 pushes values towards 1, which swells the half circle towards a rectangle.
    // At i = 2 the point is 2.11 high and 1.94 from the middle, where a plain ellipse would give
    // 1.70 and 1.78. The power is taken of the absolute value, as a negative base would give NaN,
    // and copysign then restores the side.
    const auto squared = [](float value) { return std::copysign(std::pow(std::abs(value), 0.6F), value); };
    points[i] = {x, kTunnelHeight * squared(round.x), kTunnelHalfWidth * squared(round.z)};
  }
  return points;
}

void addTunnel(MeshData& mesh) {
  constexpr int kHoops = 5;
  const auto hoopX = [](int hoop) { return lerp(kTunnelX, bowl::kFarSideX + 0.1F, 1.0F * hoop / kHoops); };
  // Each section ends at the x where the next begins, so no gap opens between them. Its faces are
  // added twice with opposite windings, first for the outside and then for the lining.
  for (int hoop = 0; hoop < kHoops; ++hoop) {
    const auto front = arch(hoopX(hoop));
    const auto back = arch(hoopX(hoop + 1));
    const Color lining = hoop % 2 == 0 ? shaded(kBlue, 0.6F) : mix(kBlue, kSteel, 0.3F);
    for (int i = 0; i + 1 < kArchPoints; ++i) {
      addFace(mesh, {back[i], back[i + 1], front[i + 1], front[i]}, hoop % 2 == 0 ? kBlue : kSteel);
      addFace(mesh, {front[i], front[i + 1], back[i + 1], back[i]}, lining);
    }
  }
  addTube(mesh, arch(kTunnelX), 0.16F, kLime, 5);

  // The far end, which the corridor is painted on, and a carpet from it.
  const auto end = arch(hoopX(kHoops));
  for (int i = 0; i + 1 < kArchPoints; ++i) {
    // Drops a strip from each piece of the arch to just below the ground, which together wall off
    // the opening.
    addFace(mesh, {end[i], end[i + 1], withY(end[i + 1], -0.1F), withY(end[i], -0.1F)}, kNight);
  }
  addFace(mesh, patch({hoopX(kHoops), -kTunnelHalfWidth}, {kTunnelX, kTunnelHalfWidth}, 0.015F), rgb(0x27355C));
  // The carpet lies 0.015 above the floor, so that the two do not flicker through each other.
  addFace(mesh, patch({hoopX(kHoops), -1.1F}, {kTunnelX, 1.1F}, 0.03F), shaded(kRed, 0.75F));
}

/// The way on to the dressing rooms, in perspective.
Image paintCorridor() {
  return Image::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 112">
    <rect width="160" height="112" fill="#1A2C58"/>
    <path d="M0 0L60 34V78L0 112ZM160 0L100 34V78L160 112Z" fill="#2455AE"/>
    <path d="M0 112L60 78H100L160 112Z" fill="#35467A"/><path d="M25 112L67 78H93L135 112Z" fill="#C23434"/>
    <path d="M0 58L60 57V60L0 66ZM160 58L100 57V60L160 66Z" fill="#B6F02C"/>
    <path d="M18 10v92l4 -2V12ZM42 24v64l3 -2V26ZM142 10v92l-4 -2V12ZM118 24v64l-3 -2V26Z" fill="#CFE2FF"/>
    <path d="M56 4h48l-4 6H60ZM65 18h30l-2 4H67ZM70 28h20l-1 2H71Z" fill="#FFFFFF"/>
    <rect x="60" y="34" width="40" height="44" fill="#FFEFC4"/>
    <path d="M65 44h14v34H65ZM81 44h14v34H81Z" fill="#14284B"/>
    <path d="M68 48h8v12h-8ZM84 48h8v12h-8Z" fill="#FFD98A"/>
    <path d="M0 0H160V112H155V5H5V112H0Z" fill="#DDE5F2"/></svg>)",
                        320, 224);
}

MeshData buildCorridor() {
  constexpr Vec2 kSize{3.3F, 2.3F};
  MeshData mesh;
  // Stands 0.05 in front of the tunnel's end wall and faces the pitch. At its top edge, 2.3 up,
  // the arch is still about 1.79 wide to each side, so the half width of 1.65 fits inside.
  addFace(mesh, panel({bowl::kFarSideX + 0.15F, kSize.y / 2, 0}, kRight, kSize));
  return mesh;
}

// Panes, hoops, lip and posts all take their points from here, so a change to kShelter moves them
// together.
Vec3 shelterPoint(size_t index, float z) {
  return {kDugoutBackX + kShelter[index].x, kShelter[index].y, z};
}

void addDugout(MeshData& mesh, float middleZ) {
  const float left = middleZ - kDugoutHalfLength;
  const float right = middleZ + kDugoutHalfLength;
  addBox(mesh, {kDugoutBackX, 0, left}, {kTunnelX - 0.2F, 0.08F, right}, kNavy);
  for (size_t i = 0; i + 1 < kShelter.size(); ++i) {
    const Corners pane{shelterPoint(i + 1, left), shelterPoint(i + 1, right), shelterPoint(i, right),
                       shelterPoint(i, left)};
    // This winding faces the seats. The reversed one below faces outwards, in lighter colours.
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
  constexpr Color kSeat = rgb(0x5A6C98);
  for (int seat = 0; seat < kSeats; ++seat) {
    // Nine seats share a length of 6.8, so their centres are about 0.76 apart, and seats 0.54 wide
    // leave a gap between neighbours.
    const Vec3 foot{kDugoutBackX + 0.2F, 0, lerp(left, right, (seat + 0.5F) / kSeats)};
    addBox(mesh, foot + Vec3{0, 0.35F, -0.27F}, foot + Vec3{0.6F, 0.52F, 0.27F}, kSeat);
    addBox(mesh, foot + Vec3{0, 0.52F, -0.25F}, foot + Vec3{0.14F, 1.25F, 0.25F}, kSeat);
  }
}

MeshData buildTechnicalArea() {
  MeshData mesh;
  addTunnel(mesh);
  addDugout(mesh, kDugoutZ);
  addDugout(mesh, -kDugoutZ);
  return mesh;
}

MeshData buildBenches() {
  constexpr float kHalfBench = kDugoutHalfLength - 0.3F;
  MeshData mesh;
  // The fixed seed starts the same sequence of numbers at every build.
  Random random(2);
  for (const float z : {kDugoutZ, -kDugoutZ}) {
    const Vec3 middle{kDugoutBackX + 1.1F, 0.2F, z};
    // Both benches are tinted white, and only the alpha tells them apart: 0 at +z and 1 at -z.
    const Color tint = kWhite.withAlpha(z > 0 ? 0 : 1);
    bowl::addFans(mesh, middle - kForward * kHalfBench, middle + kForward * kHalfBench, tint, random);
  }
  return mesh;
}

}  // namespace

void addTechnicalArea(Object& object, const MaterialRef& fans) {
  show(object, sharedMesh<buildBenches>(), fans);
  show(object, sharedMesh<buildCorridor>(), {.shader = "unlit", .texture = sharedTexture<paintCorridor>()});
  show(object, sharedMesh<buildTechnicalArea>(), {.shader = "floodlit"});
}

}  // namespace dunmarra::art::field
