/*
 * Draws six rooms with random guests side by side as one SVG picture, and lays it along the back
 * of the lower tier, two rooms to a bay. The mesh only holds texture coordinates that run on from
 * bay to bay, so the same rooms come round again every three bays.
 */
#include <string>

#include <fmt/format.h>

#include "art/stadium/bowl/bowl.h"
#include "art/stadium/shared_art.h"

// The row of lit rooms between the tiers. Their picture repeats along it.
namespace dunmarra::art::bowl {
namespace {

constexpr int kRooms = 6;
constexpr int kRoomWidth = 192;
constexpr int kHeight = 112;
constexpr float kRoomsPerBay = 2;

// The guest is drawn around x = 0 and moved into place. Its body reaches 60 below the top, so even
// the highest, at 36, ends behind the wall that starts at 88.
std::string drawGuest(int x, int top, uint32_t coat) {
  return fmt::format(R"svg(<g transform="translate({} {})"><circle cy="6" r="5.5" fill="#5A3A34"/>
    <path d="M-9 60V19Q-9 13 -3 13H3Q9 13 9 19V60Z" fill="#{:06X}"/></g>)svg",
                     x, top, coat);
}

std::string drawRoom(Random& random) {
  constexpr std::array<uint32_t, 4> kCoats{0x1B2440, 0x3A2A44, 0x24407C, 0x7C2A34};
  std::string svg = fmt::format(R"svg(<rect x="6" y="10" width="180" height="78" fill="url(#lamplight)"/>
    <path d="M6 10H186L172 22H20Z" fill="#8A5E48"/><path d="M6 10L20 22V88H6ZM186 10L172 22V88H186Z" fill="#A8744C"/>
    <path d="M34 14h26v4H34ZM83 14h26v4H83ZM132 14h26v4H132Z" fill="#FFFFFF"/>
    <rect x="{}" y="28" width="26" height="15" fill="#4FAE4A" stroke="#1B2440" stroke-width="2"/>)svg",
                                random.range(28, 138));
  // The step is drawn anew for each guest. Coats are 18 wide and may stand 17 apart, so neighbours
  // can just overlap.
  for (int x = random.range(22, 44); x < 172; x += random.range(17, 50)) {
    svg += drawGuest(x, random.range(36, 45), kCoats[random.range(0, static_cast<int>(kCoats.size()))]);
  }
  // Comes last because SVG paints in order: the tinted glass, window bars and wall must cover the
  // guests.
  return svg + R"(<rect x="6" y="68" width="180" height="20" fill="#2A55A0" fill-opacity="0.6"/>
    <path d="M6 67h180v2H6Z" fill="#DDE5F2"/>
    <path d="M65 10h2v78h-2ZM125 10h2v78h-2ZM0 88H192V112H0Z" fill="#14284B"/>)";
}

Image paintRooms() {
  // One generator with a fixed seed serves all the rooms, so they differ from each other but not
  // from run to run.
  Random random(4);
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}"><defs>
    <linearGradient id="lamplight" gradientUnits="userSpaceOnUse" x1="0" y1="20" x2="0" y2="88">
    <stop offset="0" stop-color="#FFEFC4"/><stop offset="1" stop-color="#DE9450"/></linearGradient></defs>
    <rect width="{0}" height="{1}" fill="#0E1C3A"/>)",
                                kRooms * kRoomWidth, kHeight);
  for (int room = 0; room < kRooms; ++room) {
    svg += fmt::format(R"svg(<g transform="translate({} 0)">{}</g>)svg", room * kRoomWidth, drawRoom(random));
  }
  return Image::fromSvg(svg + "</svg>", kRooms * kRoomWidth, kHeight);
}

}  // namespace

MeshData buildBoxes(Section section) {
  constexpr float kShare = kRoomsPerBay / kRooms;
  MeshData mesh;
  float start = 0;
  for (const Bay& bay : upperBays(section)) {
    shapes::addPicture(mesh, bay.strip(kBoxCeiling, kLowerTier.back()), {start, 0, kShare, 1});
    // Goes 0, 1/3, 2/3, 1 and onwards without wrapping, which relies on the material repeating its
    // texture.
    start += kShare;
  }
  return mesh;
}

Material boxMaterial() {
  return {.shader = "sharp", .texture = sharedTexture<paintRooms>({.repeat = true}), .order = 2};
}

}  // namespace dunmarra::art::bowl
