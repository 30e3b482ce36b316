#include <string>

#include <fmt/format.h>

#include "art/stadium/bowl/bowl.h"
#include "art/stadium/flags.h"
#include "art/stadium/shared_art.h"
#include "platform/math/random.h"

// The crowd is rows of upright cards. The "crowd" shader fills them seat by seat from a sheet of painted fans.
namespace dunmarra::art::bowl {
namespace {

constexpr float kCardHeight = 1.62F;

// The sheet holds home fans, neutrals and visitors from left to right. They sit in its upper half, and cheer upside
// down in its lower half, so that shrinking the sheet never smears one pose's feet over the other's head.
constexpr int kFans = 48;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 128;

struct Colours {
  std::array<uint32_t, 8> shirts;
  uint32_t scarf;
};

constexpr std::array<Colours, 3> kFollowings{{
    {{0x2468E0, 0xDCE6F7, 0x1B4DB5, 0x3D8BF5, 0x2468E0, 0x2A74F0, 0x62B4FF, 0x1E3F8F}, 0xB6F02C},
    {{0x2468E0, 0xF2F5FA, 0xE23B3B, 0x37456B, 0xFFC83D, 0x3D8BF5, 0x2FB5A0, 0xD9DFEA}, 0x3D8BF5},
    {{0xE23B3B, 0xF2F5FA, 0xC22632, 0xF2564A, 0xE23B3B, 0xFFC83D, 0xF2813A, 0x9A1F2E}, 0xFFC83D},
}};
constexpr std::array<uint32_t, 6> kSkins{0xF5CBA7, 0xEBB68C, 0xF0C09A, 0xD29A6A, 0xA86F45, 0x7A4B2E};
constexpr std::array<uint32_t, 6> kHairs{0x241A16, 0x3D2819, 0x5E3B1E, 0x1A1A20, 0xC99A45, 0x9C4A22};

enum class Head { Short, Long, Hat };
enum class Cheer { BothArms, Fist, Scarf };

struct Fan {
  uint32_t shirt;
  uint32_t scarf;
  uint32_t skin;
  uint32_t hair;
  Head head;
  Cheer cheer;
  bool striped;
  float stoop;
};

std::string filled(std::string_view path, uint32_t color, float opacity = 1) {
  return fmt::format(R"(<path d="{}" fill="#{:06X}" fill-opacity="{}"/>)", path, color, opacity);
}

std::string stroked(std::string_view path, uint32_t color, float width) {
  return fmt::format(R"(<path d="{}" fill="none" stroke="#{:06X}" stroke-width="{}" stroke-linecap="round"/>)", path,
                     color, width);
}

std::string drawArm(const Fan& fan, bool raised) {
  if (raised) return stroked("M10 56L9 30", fan.skin, 8) + stroked("M19 74L11 57", fan.shirt, 11);
  return stroked("M10 92L17 106", fan.skin, 8) + stroked("M16 73L10 90", fan.shirt, 11);
}

std::string drawHead(const Fan& fan, bool cheering) {
  constexpr uint32_t kFeature = 0x35201C;
  std::string svg;
  if (fan.head == Head::Long) svg += filled("M17 70V48C17 28 47 28 47 48V70Z", fan.hair);
  svg += stroked("M32 60V66", fan.skin, 10) + stroked("M32 47V51", fan.skin, 23);
  svg += filled("M19 49C15 27 49 27 45 49C42 39 27 38 19 49Z", fan.head == Head::Hat ? fan.scarf : fan.hair);
  if (fan.head == Head::Hat) svg += stroked("M21 42H43", fan.shirt, 5);
  svg += stroked("M27.5 49v1M36.5 49v1", kFeature, 2.6F);
  return svg + (cheering ? stroked("M32 56v1", 0x7A2626, 5) : stroked("M29 56Q32 58 35 56", 0x9A4A3A, 1.6F));
}

std::string drawFan(const Fan& fan, bool cheering) {
  std::string svg = stroked("M23 110L22 124M41 110L42 124", 0x39476E, 15);
  svg += filled("M15 110V76Q15 65 26 65H38Q49 65 49 76V110Z", fan.shirt);
  if (fan.striped) svg += filled("M21 66h6v44h-6ZM37 66h6v44h-6Z", 0xFFFFFF, 0.75F);
  svg += drawArm(fan, cheering);
  svg += R"svg(<g transform="matrix(-1 0 0 1 64 0)">)svg" + drawArm(fan, cheering && fan.cheer != Cheer::Fist) + "</g>";
  // The shade of the row in front, which sets each row off from the next.
  svg += filled("M15 88H49V110H15Z", 0x0B1830, 0.12F) + filled("M15 98H49V110H15Z", 0x0B1830, 0.16F);
  svg += drawHead(fan, cheering);
  if (fan.cheer != Cheer::Scarf) return svg;
  if (!cheering) return svg + stroked("M23 66Q32 72 41 66M38 70V88", fan.scarf, 6);
  return svg + filled("M3 16H61V29H3Z", fan.scarf) + filled("M13 16h10v13H13ZM41 16h10v13H41Z", fan.shirt);
}

Image paintFans() {
  Random random(7);
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)", kFans * kCellWidth,
                                2 * kCellHeight);
  for (int i = 0; i < kFans; ++i) {
    const Colours& colours = kFollowings[i * kFollowings.size() / kFans];
    const Fan fan{.shirt = colours.shirts[i % colours.shirts.size()],
                  .scarf = colours.scarf,
                  .skin = kSkins[(i + i / 8) % kSkins.size()],
                  .hair = kHairs[random.range(0, static_cast<int>(kHairs.size()))],
                  .head = i % 7 == 2   ? Head::Hat
                          : i % 4 == 1 ? Head::Long
                                       : Head::Short,
                  .cheer = static_cast<Cheer>(i % 3),
                  .striped = i % 11 == 3,
                  .stoop = random.range(0.0F, 9.0F)};
    svg +=
        fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", i * kCellWidth, fan.stoop, drawFan(fan, false));
    svg += fmt::format(R"svg(<g transform="matrix(1 0 0 -1 {} {})">{}</g>)svg", i * kCellWidth, 2 * kCellHeight,
                       drawFan(fan, true));
  }
  return Image::fromSvg(svg + "</svg>", kFans * kCellWidth, 2 * kCellHeight);
}

/// From 0 in the home end (+z) to 1 in the visitors' end.
float allegiance(const Bay& bay) {
  const float along = bay.middle({0, 0}).z / kEndZ;
  return along > 0.6F ? 0 : along < -0.8F ? 1 : 0.3F - along * 0.5F;
}

Color rowTint(const Bay& bay, const Tier& tier, int row) {
  return shapes::shaded(kWhite, tier.lightOn(row)).withAlpha(allegiance(bay));
}

/// The lower tier is what the match camera sees, often from its side, so it is made of small cards that turn.
void addLowerRows(MeshData& mesh, const Bay& bay, Random& random) {
  constexpr float kSeatHeight = 0.15F;
  const Bay seats = bay.seats();
  for (int row = 0; row < kLowerTier.rows; ++row) {
    // Every other row is half a seat along, so that each fan looks between the two in front.
    const Vec3 stagger = bay.along() * kSeatWidth * (row % 2 == 0 ? 0.25F : -0.25F);
    const Vec2 seat = kLowerTier.row(row) + Vec2{0, kSeatHeight};
    addFans(mesh, seats.left.at(seat) + stagger, seats.right.at(seat) + stagger, rowTint(bay, kLowerTier, row), random);
  }
}

/// The upper tier is only seen from afar, so one card does for a row.
void addUpperRows(MeshData& mesh, const Bay& bay, Random& random) {
  const Bay seats = bay.seats();
  MeshData cards;
  for (int row = 0; row < kUpperTier.rows; ++row) {
    const Vec2 foot = kUpperTier.row(row);
    const float inset = row % 2 * kSeatWidth / 2 / seats.width(foot);
    const Rect seatNumbers{1.0F * random.range(0, 900), 0, std::round(seats.width(foot) / kSeatWidth) - row % 2, 1};
    shapes::addPicture(cards, seats.slice(inset, 1 - inset).strip(foot + Vec2{0, kCardHeight}, foot), seatNumbers,
                       rowTint(bay, kUpperTier, row));
  }
  for (Vertex& vertex : cards.vertices) vertex.normal = kUp;
  mesh.append(cards);
}

}  // namespace

void addFans(MeshData& mesh, Vec3 left, Vec3 right, Color tint, Random& random) {
  constexpr float kFansPerCard = 3;
  const int cards = static_cast<int>(std::round(glm::distance(left, right) / (kFansPerCard * kSeatWidth)));
  const Vec3 height = kUp * kCardHeight;
  for (int card = 0; card < cards; ++card) {
    const Vec3 from = lerp(left, right, 1.0F * card / cards);
    const Vec3 to = lerp(left, right, (card + 1.0F) / cards);
    const Rect seatNumbers{4.0F * random.range(0, 400) + 1, 0, kFansPerCard, 1};
    shapes::addPicture(mesh, {from + height, to + height, to, from}, seatNumbers, tint);
  }
}

MeshData buildCrowd(Section section) {
  MeshData mesh;
  Random random(3);
  for (const Bay& bay : lowerBays(section)) addLowerRows(mesh, bay, random);
  for (const Bay& bay : upperBays(section)) addUpperRows(mesh, bay, random);
  return mesh;
}

MeshData buildCrowdFlags() {
  MeshData mesh;
  Random random(9);
  for (const Bay& bay : lowerBays(Section::Main)) {
    const Colours& colours = kFollowings[allegiance(bay) > 0.5F ? 2 : 0];
    // Behind the goals they keep clear of the camera that looks over the keeper's shoulder.
    const int firstRow = std::abs(bay.inward().z) > 0.8F ? 6 : 2;
    for (const Tier& tier : {kLowerTier, kUpperTier}) {
      const Rib place = bay.slice(random.range(0.1F, 0.7F), 1).left;
      const Vec3 hand = place.at(tier.row(firstRow + random.range(0, 3)) + Vec2{0, 0.8F});
      addFlag(mesh, {.foot = hand,
                     .top = hand + kUp * 2.4F + bay.along() * random.range(-0.2F, 0.7F) + bay.inward() * 0.5F,
                     .wind = bay.along() * random.range(1.5F, 2.0F),
                     .colors = {rgb(colours.shirts[0]), random.range(0, 2) == 0 ? kWhite : rgb(colours.scarf)}});
    }
  }
  return mesh;
}

Material crowdMaterial() {
  return {.shader = "crowd",
          .texture = sharedTexture<paintFans>(),
          .blend = Blend::Cutout,
          .twoSided = true,
          .parameters = {0, kFans, kCellWidth, kCellHeight}};
}

}  // namespace dunmarra::art::bowl
