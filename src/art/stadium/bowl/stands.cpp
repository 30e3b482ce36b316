/*
 * Builds the concrete, walls, banners and roof of the stands, one section at a time, and the
 * ribbon of adverts between the tiers. Each bay is made of strips between points of the shared
 * cross-section, so strips that name the same point meet without a gap. Main gets both halves of
 * its bays, while the two camera-side sections get one half each, because the other list of bays
 * comes back empty.
 */
#include "art/stadium/adverts.h"
#include "art/stadium/bowl/bowl.h"
#include "art/stadium/palette.h"
#include "platform/math/random.h"

namespace dunmarra::art::bowl {
namespace {

using namespace palette;
using namespace shapes;

constexpr float kFrontWallHeight = 1.3F;
constexpr Vec2 kRibbonTop{10.5F, 11.9F};
constexpr Vec2 kRibbonBottom{10.5F, kBoxCeiling.y};
constexpr float kBackWallHeight = 21.8F;

/// Half an aisle at each side of the bay.
void addSteps(MeshData& mesh, const Bay& bay, const Tier& tier) {
  const Bay seats = bay.seats();
  for (const Bay& aisle : {Bay{bay.left, seats.left}, Bay{seats.right, bay.right}}) {
    for (int row = 0; row < tier.rows; ++row) {
      const Color color = shaded(mix(kConcrete, kBlue, 0.15F), tier.lightOn(row));
      // A row is one sloping strip without a separate tread and riser; its two shades set it apart
      // from the next.
      addFace(mesh, aisle.strip(tier.row(row + 1), tier.row(row)), color, shaded(color, 0.55F));
    }
  }
}

/// A striped sheet that the fans have hung over the front wall.
void addBanner(MeshData& mesh, const Bay& bay, Random& random) {
  const float length = random.range(2.2F, 3.6F) / bay.width({0, 0});
  // Both numbers are fractions of the bay's width, so the sheet ends inside the bay. The bay must
  // be at least 3.6 wide at its foot, or the upper limit drops below 0.
  const float start = random.range(0.0F, 1 - length);
  const Bay sheet = bay.slice(start, start + length);
  const bool home = bay.middle({0, 0}).z > 0;
  std::array colors{home ? kLime : kRed, home ? kSteel : kGold};
  if (random.range(0, 2) == 0) colors = {home ? rgb(0x4FA0FF) : kRed, kSteel};
  for (int stripe = 0; stripe < 3; ++stripe) {
    // The sheet hangs 0.06 in front of the wall, clear of its surface, and reaches from 1.32 down
    // to 0.33 in three stripes.
    const auto edge = [](int index) { return Vec2{-0.06F, kFrontWallHeight + 0.02F - 0.33F * index}; };
    const Color color = shaded(colors[stripe % 2], 0.9F);
    addFace(mesh, sheet.strip(edge(stripe), edge(stripe + 1)), color, shaded(color, 0.85F));
  }
}

void addLowerHalf(MeshData& mesh, const Bay& bay, Random& random) {
  constexpr float kRail = kFrontWallHeight - 0.14F;
  addFace(mesh, bay.strip({0, kRail}, {0, 0}), kBlue, kNavy);
  addFace(mesh, bay.strip({0, kFrontWallHeight}, {0, kRail}), kSteel);
  addFace(mesh, bay.strip(kLowerTier.front, {0, kFrontWallHeight}), rgb(0x364058), kNavy);
  addSteps(mesh, bay, kLowerTier);
  addBanner(mesh, bay, random);
}

void addRoof(MeshData& mesh, const Bay& bay) {
  constexpr Vec2 kFascia{0, 1.1F};
  constexpr float kVaultRise = 2;
  constexpr Vec2 kTrim{0, 0.22F};
  const Vec2 glazing = lerp(kRoofLip, kRoofBack, 0.3F);
  addFace(mesh, bay.strip(kRoofLip, glazing), rgb(0x8FB0E6), rgb(0x4F6CAC));
  addFace(mesh, bay.strip(glazing, kRoofBack), rgb(0x2C3F70), rgb(0x141F40));
  addFace(mesh, bay.strip(kRoofLip + kFascia, kRoofLip + kTrim), kSteel, kConcrete);
  addFace(mesh, bay.strip(kRoofLip + kTrim, kRoofLip), kLime);

  // From above, each bay is a shallow vault.
  for (const float from : {0.0F, 0.5F}) {
    Corners half = bay.slice(from, from + 0.5F).strip(kRoofBack + kFascia, kRoofLip + kFascia);
    // Lifts only the middle of the back edge, which is the right corner of the first half and the
    // left corner of the second. The front edge stays straight and still meets the fascia.
    half[from == 0 ? 1 : 0].y += kVaultRise;
    addFace(mesh, {half[1], half[0], withY(half[0], kRoofBack.y), withY(half[1], kRoofBack.y)}, kConcrete, kBlue);
    addFace(mesh, half, shaded(rgb(0x7384BA), 1 - from * 0.35F), shaded(kSteel, 0.95F - from * 0.25F));
  }
}

/// The column and the lattice girder that carry the roof at a rib.
void addGirder(MeshData& mesh, const Rib& rib) {
  constexpr int kBraces = 6;
  constexpr float kBar = 0.13F;
  const Color steel = shaded(kConcrete, 0.8F);
  const Vec2 heel = kRoofBack - Vec2{0, 2.6F};
  addRod(mesh, rib.at({kRoofBack.x, 0}), rib.at(kRoofBack), 0.45F, shaded(steel, 0.6F), 3);
  addRod(mesh, rib.at(heel), rib.at(kRoofLip), kBar * 1.4F, steel, 3);
  // Even joints lie on the lower bar and odd ones on the roof line, each a seventh further towards
  // the lip. The last is number 5, at 5/7, so the braces stop before the two lines meet.
  const auto joint = [&](int i) { return rib.at(lerp(i % 2 == 0 ? heel : kRoofBack, kRoofLip, i / (kBraces + 1.0F))); };
  for (int i = 0; i + 1 < kBraces; ++i) addRod(mesh, joint(i), joint(i + 1), kBar, steel, 3);
}

void addUpperHalf(MeshData& mesh, const Bay& bay) {
  const Vec2 wallTop{kUpperTier.back().x, kBackWallHeight};
  addFace(mesh, bay.strip(kRibbonBottom, kBoxCeiling), kNight);
  addFace(mesh, bay.strip(kUpperTier.front, kRibbonTop), kNavy);
  addSteps(mesh, bay, kUpperTier);
  addFace(mesh, bay.strip(wallTop, kUpperTier.back()), kNavy, kNight);
  // The ground is passed as the top, which reverses the order of the corners, so this face looks
  // outwards and the one before it looks at the pitch.
  addFace(mesh, bay.strip({wallTop.x, 0}, wallTop), kNight, mix(kNavy, kBlue, 0.6F));
  addRoof(mesh, bay);
  // The right rib is the next bay's left one, so each rib of the closed ring gets one girder.
  // Where a section ends, that girder belongs to the neighbouring section.
  addGirder(mesh, bay.left);
}

}  // namespace

MeshData buildStands(Section section) {
  MeshData mesh;
  Random random(1);
  for (const Bay& bay : lowerBays(section)) addLowerHalf(mesh, bay, random);
  for (const Bay& bay : upperBays(section)) addUpperHalf(mesh, bay);
  return mesh;
}

MeshData buildRibbon(Section section) {
  MeshData mesh;
  int advert = 0;
  // Whole-number division gives three bays in a row the same advert number: bays 0 to 2 get 0,
  // bays 3 to 5 get 1.
  for (const Bay& bay : upperBays(section)) addAdvert(mesh, bay.strip(kRibbonTop, kRibbonBottom), advert++ / 3);
  return mesh;
}

}  // namespace dunmarra::art::bowl
