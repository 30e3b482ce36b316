#include "art/stadium/bowl/bowl.h"
#include "art/stadium/shared_art.h"

// The slope that shows between the fans: one step with its seat, repeated.
namespace dunmarra::art::bowl {
namespace {

/// The seats lie in the shade of the fans, who would otherwise be lost against them.
constexpr float kFansShade = 0.62F;

Image paintSeat() {
  return Image::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 48">
    <rect width="32" height="48" fill="#566488"/><rect width="32" height="4" fill="#7D8AAB"/>
    <rect y="4" width="32" height="20" fill="#232F52"/><rect x="3" y="22" width="26" height="15" rx="4" fill="#2A375C"/>
    <rect x="4" y="5" width="24" height="20" rx="6" fill="#1C479A"/>
    <rect x="4" y="21" width="24" height="12" rx="4" fill="#2C63C4"/></svg>)",
                        32, 48);
}

void addSlope(MeshData& mesh, const Bay& bay, const Tier& tier) {
  const Bay seats = bay.seats();
  const auto corner = [&](const Rib& rib, int row) {
    const Vec3 place = rib.at(tier.row(row));
    const float seat = glm::dot(place - bay.middle(tier.row(row)), bay.along()) / kSeatWidth;
    return Vertex{
        .position = place, .uv = {seat, -row}, .color = shapes::shaded(kWhite, kFansShade * tier.lightOn(row))};
  };
  mesh.addQuad(corner(seats.left, tier.rows), corner(seats.right, tier.rows), corner(seats.right, 0),
               corner(seats.left, 0));
}

}  // namespace

MeshData buildSeats(Section section) {
  MeshData mesh;
  for (const Bay& bay : lowerBays(section)) addSlope(mesh, bay, kLowerTier);
  for (const Bay& bay : upperBays(section)) addSlope(mesh, bay, kUpperTier);
  return mesh;
}

Material seatMaterial() {
  // After the fans, who hide most of it.
  return {.shader = "sharp", .texture = sharedTexture<paintSeat>({.repeat = true}), .order = 2};
}

}  // namespace dunmarra::art::bowl
