#include <string>

#include "art/footballer/figure/atlas.h"
#include "art/footballer/figure/parts.h"

namespace dunmarra::art {
namespace {

constexpr float kHem = 0.945F;
constexpr float kNeckline = 1.518F;

const Curve kTrunk{{
    {kHem, {-0.179F, 0.179F, -0.13F, 0.114F}},
    {1.02F, {-0.164F, 0.164F, -0.116F, 0.113F}},
    {1.1F, {-0.153F, 0.153F, -0.104F, 0.108F}},
    {1.19F, {-0.162F, 0.162F, -0.113F, 0.116F}},
    {1.28F, {-0.182F, 0.182F, -0.128F, 0.129F}},
    {1.35F, {-0.192F, 0.192F, -0.132F, 0.126F}},
    {1.41F, {-0.19F, 0.19F, -0.125F, 0.106F}},
    {1.455F, {-0.168F, 0.168F, -0.11F, 0.082F}},
    {1.49F, {-0.12F, 0.12F, -0.094F, 0.066F}},
    {kNeckline, {-0.072F, 0.072F, -0.08F, 0.06F}},
}};

void bindToTrunk(Vertex& vertex) {
  const Vec3 at = vertex.position;
  if (at.y < 1.14F) {
    bind(vertex, kPelvis, kSpine, ramp(at.y, 0.98F, 1.14F));
  } else if (at.y < 1.3F) {
    bind(vertex, kSpine, kChest, ramp(at.y, 1.14F, 1.3F));
  } else {
    const float shoulder = ramp(std::abs(at.x), 0.05F, 0.17F) * ramp(at.y, 1.3F, 1.42F);
    bind(vertex, kChest, onSide(kClavicle, at.x > 0 ? Side::Right : Side::Left), shoulder);
  }
}

Vertex trunkVertex(float y, float degrees) {
  Vertex vertex{.position = sectionPoint(kTrunk.at(y), y, degrees, 2.55F - 0.55F * ramp(y, 1.38F, kNeckline))};
  const float throat = ramp(std::cos(glm::radians(degrees)), -0.3F, 1.1F);
  vertex.position.y -= 0.04F * throat * ramp(y, 1.38F, kNeckline + 0.02F);
  // The hem rides up a little over the hips.
  vertex.position.y += 0.014F * ramp(y, 1.05F, kHem) * ramp(std::abs(vertex.position.x), 0.03F, 0.19F);
  bindToTrunk(vertex);
  return vertex;
}

/// The panel is laid on flat, so that stripes hang straight, and spread a little so that the flanks get their share.
void addPanel(Sculptor& sculptor, const Rect& panel, float middleDegrees) {
  const Stops rows =
      sculptor.pick<Stops>({kHem, 1.02F, 1.1F, 1.17F, 1.24F, 1.3F, 1.355F, 1.41F, 1.455F, 1.49F, kNeckline},
                           {kHem, 1.12F, 1.3F, 1.44F, kNeckline});
  const float facing = middleDegrees == 0 ? -1 : 1;
  sculptor.add(kShirtSlot, rows, evenly(middleDegrees - 90, middleDegrees + 90, sculptor.pick(12, 4)),
               [&](float y, float degrees) {
                 Vertex vertex = trunkVertex(y, degrees);
                 const float flank = (degrees - middleDegrees) / 90;
                 const float across = facing * vertex.position.x / 0.46F - 0.08F * flank * flank * flank;
                 vertex.uv = atlas::uv(panel, 0.5F + across, (kNeckline - vertex.position.y) / (kNeckline - kHem));
                 return vertex;
               });
}

void addCollar(Sculptor& sculptor) {
  // Outwards from the neckline and upwards: a rolled band that lies on the shoulders and tucks into the neck.
  const Curve band{{{0, {0.024F, -0.016F, 0, 0}},
                    {1, {0.015F, -0.001F, 0, 0}},
                    {2, {0.001F, 0.008F, 0, 0}},
                    {3, {-0.018F, 0.001F, 0, 0}}}};
  sculptor.add(kShirtSlot, sculptor.pick<Stops>({0, 1, 2, 3}, {0, 1.6F, 3}), evenly(-180, 180, sculptor.pick(18, 8)),
               [&](float row, float degrees) {
                 Vertex vertex = trunkVertex(kNeckline, degrees);
                 const Vec4 offset = band.at(row);
                 const Vec3 outwards = angleAxis(degrees, kUp) * kForward;
                 const float chestSlope = 1 - 0.3F * std::abs(outwards.z);
                 vertex.position += outwards * (offset.x * (offset.x > 0 ? chestSlope : 1)) + kUp * offset.y;
                 vertex.uv = atlas::uv(atlas::kCollar, 0.5F, 0.85F - row * 0.23F);
                 return vertex;
               });
}

/// Each digit is a patch that lies just off the plain middle of the back, and is cut from the shirt's own texture.
void addNumber(Sculptor& sculptor, int number) {
  constexpr float kBottom = 1.15F;
  constexpr float kTop = 1.39F;
  constexpr float kDigitWidth = 0.108F;
  const std::string digits = std::to_string(std::clamp(number, 0, 99));
  float left = -kDigitWidth * static_cast<float>(digits.size()) / 2;
  for (const char digit : digits) {
    const auto patch = [&](float y, float fromRight) {
      const float x = left + (1 - fromRight) * kDigitWidth;
      // Near the spine the section is so flat that x grows with the angle.
      Vertex vertex = trunkVertex(y, 180 - 59 * x / kTrunk.at(y).y);
      vertex.position.z -= sculptor.pick(0.0015F, 0.004F);
      vertex.uv = atlas::uv(atlas::digitCell(digit - '0'), 1 - fromRight, (kTop - y) / (kTop - kBottom));
      return vertex;
    };
    sculptor.add(kShirtSlot, sculptor.pick<Stops>({kBottom, 1.17F, 1.24F, 1.3F, 1.355F, kTop}, {kBottom, 1.3F, kTop}),
                 evenly(0, 1, sculptor.pick(3, 1)), patch);
    left += kDigitWidth;
  }
}

}  // namespace

void sculptShirt(Sculptor& sculptor, int number) {
  addPanel(sculptor, atlas::kShirtFront, 0);
  addPanel(sculptor, atlas::kShirtBack, 180);
  sculptor.addOpening(kShirtSlot, kHem, evenly(-180, 180, 24), trunkVertex, {0, 1, 0});
  addCollar(sculptor);
  addNumber(sculptor, number);
}

}  // namespace dunmarra::art
