/*
 * Builds the right arm as grids of vertices: a sleeve, a limb inside it and a hand. Each surface
 * function takes a height and an angle, reads the section from a curve, moves the point onto the
 * figure with onFigure and ties it to two neighbouring joints. The Sculptor calls these functions
 * at the chosen stops and between them, so they must work for values in between. Close up the hand
 * gets separate digits; the far figure keeps only a longer palm.
 */
#include "art/footballer/figure/atlas.h"
#include "art/footballer/figure/parts.h"

// An arm is drawn hanging from the shoulder joint at the origin, palm towards -x and thumb forwards.
namespace dunmarra::art {
namespace {

// Heights along the arm with the shoulder joint at 0, falling towards the hand. They are curve
// keys, grid rows and the middles of joint blends at once, so moving one shifts the shape and the
// bending together.
constexpr float kCuff = -0.175F;
constexpr float kSleeveTop = 0.135F;
constexpr float kElbow = -0.285F;
constexpr float kWristY = -0.535F;
constexpr float kKnuckles = -0.63F;
constexpr float kMiddleJoints = -0.672F;

// Keyed by height, from the lowest up as Curve needs. The four numbers are the section's least and
// greatest x, then its least and greatest z.
const Curve kSleeve{{
    {kCuff, {-0.054F, 0.056F, -0.06F, 0.062F}},
    {-0.11F, {-0.06F, 0.06F, -0.066F, 0.066F}},
    {-0.055F, {-0.066F, 0.064F, -0.072F, 0.07F}},
    {0.0F, {-0.07F, 0.059F, -0.078F, 0.074F}},
    {0.06F, {-0.07F, 0.052F, -0.084F, 0.074F}},
    {kSleeveTop, {-0.05F, 0.044F, -0.056F, 0.044F}},
}};

// On to the fingertips, for the far figure's mitten.
const Curve kLimb{{
    {-0.68F, {-0.002F, 0.002F, -0.01F, 0.014F}},
    {-0.64F, {-0.008F, 0.008F, -0.034F, 0.034F}},
    {-0.622F, {-0.014F, 0.015F, -0.04F, 0.04F}},
    {-0.575F, {-0.022F, 0.019F, -0.037F, 0.038F}},
    {kWristY, {-0.021F, 0.021F, -0.029F, 0.029F}},
    {-0.49F, {-0.024F, 0.024F, -0.031F, 0.031F}},
    {-0.42F, {-0.033F, 0.034F, -0.038F, 0.039F}},
    {-0.35F, {-0.043F, 0.047F, -0.046F, 0.049F}},
    {kElbow, {-0.038F, 0.039F, -0.045F, 0.038F}},
    {-0.25F, {-0.04F, 0.041F, -0.045F, 0.044F}},
    {-0.2F, {-0.046F, 0.049F, -0.053F, 0.056F}},
    {-0.13F, {-0.048F, 0.05F, -0.056F, 0.056F}},
}};

// Takes a point from the arm's own space to the figure's, turned by the spread of the mesh's arm.
// Padding and sections must be applied before this, while the arm still hangs straight.
Vec3 onFigure(Vec3 point) {
  static const Vec3 shoulder = jointPosition(kUpperArm);
  static const Quat spread = meshArmRotation(Side::Right);
  return shoulder + spread * point;
}

/// Above the joint the sleeve turns in over the shoulder and sinks into the shirt, like a raglan sleeve.
Vertex sleeveVertex(float y, float degrees) {
  // The section tilts by up to 28 degrees between -0.07 and 0.05, while above the joint the line
  // through the middles leans by 25. The height is in `middle`, so the section itself is taken at
  // 0.
  const Quat turn = angleAxis(28 * ramp(y, -0.07F, 0.05F), kForward);
  const Vec3 middle = (y > 0 ? angleAxis(25, kForward) : kNoRotation) * kUp * y;
  Vertex vertex{.position = onFigure(middle + turn * sectionPoint(kSleeve.at(y), 0, degrees)),
                .uv = atlas::uv(atlas::kSleeve, (degrees + 90) / 360, (kSleeveTop - y) / (kSleeveTop - kCuff))};
  // The armpit stays with the chest for longer, so that it stretches under a raised arm.
  const float held = y + 0.055F * ramp(std::sin(glm::radians(degrees)), 0.3F, -1) * ramp(y, kCuff, -0.08F);
  // A vertex has only two bones, so the pair changes where the shoulder carries nearly everything:
  // at -0.03 its share is about 0.98 on either side, and the cloth does not tear.
  if (held > -0.03F) {
    bind(vertex, kClavicle, kShoulder, ramp(held, 0.085F, -0.04F));
  } else {
    bind(vertex, kShoulder, kUpperArm, ramp(held, -0.02F, -0.15F));
  }
  return vertex;
}

// The bare shape for the forearm and the palm; callers add texture and colour. The section goes
// from round at the wrist to squarer at the palm. The joint pairs change at -0.42 and -0.6, where
// one blend has ended and the next has not begun: at -0.42 both give the forearm alone.
Vertex limbVertex(float y, float degrees, float padding) {
  const Vec4 extents = kLimb.at(y) + Vec4(-padding, padding, -padding, padding);
  Vertex vertex{.position = onFigure(sectionPoint(extents, y, degrees, 2 + ramp(y, kWristY, -0.6F)))};
  if (y > -0.42F) {
    bind(vertex, kUpperArm, kForearm, ramp(y, kElbow + 0.05F, kElbow - 0.05F));
  } else if (y > -0.6F) {
    bind(vertex, kForearm, kWrist, ramp(y, kWristY + 0.05F, kWristY - 0.025F));
  } else {
    bind(vertex, kWrist, kFingers, ramp(y, kKnuckles + 0.015F, kKnuckles - 0.04F));
  }
  return vertex;
}

// Runs down the glove panel from 0 at -0.5, where the hand begins, to 1 at -0.73, just past the
// longest fingertip at -0.71.
Vec2 handUv(float y, float degrees) {
  return atlas::uv(atlas::kGlove, (degrees + 180) / 360, (-0.5F - y) / 0.23F);
}

// A tapering rod in the arm's space. `radius` is that of the tip.
struct Digit {
  Vec3 root;
  Vec3 tip;
  float rootRadius;
  float radius;
  bool thumb = false;
};

// The fingers from front to back, then the thumb. Their roots lie above the palm's lower end at
// -0.642, so that they start inside it.
const Digit kDigits[] = {
    {{0.001F, -0.618F, 0.028F}, {0, -0.702F, 0.031F}, 0.013F, 0.0098F},
    {{0.002F, -0.618F, 0.0095F}, {-0.002F, -0.71F, 0.0105F}, 0.013F, 0.01F},
    {{0.002F, -0.618F, -0.0095F}, {-0.005F, -0.704F, -0.01F}, 0.013F, 0.0098F},
    {{0.001F, -0.618F, -0.028F}, {-0.008F, -0.689F, -0.03F}, 0.012F, 0.009F},
    {{-0.002F, -0.548F, 0.009F}, {-0.032F, -0.636F, 0.054F}, 0.019F, 0.011F, true},
};

// Row 0 is the tip and row 1 the root, so that rows rise as on the palm and the normals face
// outwards. The turn lays the flat section square to the digit.
void addDigit(Sculptor& sculptor, const Digit& digit, float padding) {
  const Quat turn = lookRotation(digit.root - digit.tip, kRight) * angleAxis(90, kRight);
  sculptor.add(kHandSlot, {0, 0.09F, 0.5F, 1}, evenly(-180, 180, 5), [&](float row, float degrees) {
    // The last factor closes the tip without a cap: it is 0.02 at row 0 and already about 0.99 at
    // row 0.09.
    const float radius = (glm::mix(digit.radius, digit.rootRadius, row * row) + padding) * (0.02F + ramp(row, 0, 0.1F));
    const Vec3 middle = glm::mix(digit.tip, digit.root, row);
    Vertex vertex{.position = onFigure(middle + turn * sectionPoint({-radius, radius, -radius, radius}, 0, degrees)),
                  .uv = handUv(middle.y, 90)};
    if (digit.thumb) {
      // The thumb's tip takes just 0.3 of the fingers' bend, and its root none.
      bind(vertex, kWrist, kFingers, 0.3F * (1 - row));
    } else if (row > 0.9F) {
      // Of the rows this is the root alone, which stays mostly with the palm when the fingers
      // curl.
      bind(vertex, kWrist, kFingers, 0.2F);
    } else {
      bind(vertex, kFingers, kFingertips, ramp(middle.y, kMiddleJoints + 0.025F, kMiddleJoints - 0.015F));
    }
    return vertex;
  });
}

void addHand(Sculptor& sculptor, const Stops& around, float padding) {
  // The far rows reach down to -0.68 to stand in for the fingers. The lowest row comes first,
  // since the opening below is closed at rows.front().
  const Stops rows = sculptor.pick<Stops>({-0.642F, -0.622F, -0.575F, kWristY, -0.5F}, {-0.68F, -0.61F, -0.5F});
  const auto palm = [&](float y, float degrees) {
    Vertex vertex = limbVertex(y, degrees, padding);
    vertex.uv = handUv(y, degrees);
    return vertex;
  };
  sculptor.add(kHandSlot, rows, around, palm);
  if (!sculptor.closeUp()) return;
  sculptor.addOpening(kHandSlot, rows.front(), around, palm, onFigure({0, -0.645F, 0}));
  for (const Digit& digit : kDigits) {
    addDigit(sculptor, digit, padding * 0.6F);
  }
}

}  // namespace

void sculptArm(Sculptor& sculptor, bool keeper) {
  // The seam is at -90 degrees, on the side towards the body. The limb's seam is at the back.
  const Stops aroundSleeve = evenly(-90, 270, sculptor.pick(14, 6));
  sculptor.add(kShirtSlot,
               sculptor.pick<Stops>({kCuff, -0.11F, -0.06F, -0.028F, 0, 0.03F, 0.07F, kSleeveTop},
                                    {kCuff, -0.06F, 0.01F, kSleeveTop}),
               aroundSleeve, sleeveVertex);
  sculptor.addOpening(kShirtSlot, kCuff, aroundSleeve, sleeveVertex, onFigure({0, kCuff + 0.02F, 0}));

  const Stops around = evenly(-180, 180, sculptor.pick(12, 6));
  // The top row lies 0.025 above the cuff, so that no gap shows inside the sleeve, and the bottom
  // row is the hand's top row.
  const Stops rows = sculptor.pick<Stops>({-0.5F, -0.42F, -0.35F, -0.315F, kElbow, -0.25F, -0.2F, -0.15F},
                                          {-0.5F, -0.33F, -0.26F, -0.15F});
  sculptor.add(keeper ? kShirtSlot : kArmSlot, rows, around, [&](float y, float degrees) {
    Vertex vertex = limbVertex(y, degrees, 0);
    vertex.uv = keeper ? atlas::uv(atlas::kSleeve, 0.05F, 0.5F)
                       : atlas::uv(atlas::kArm, (degrees + 180) / 360, (-0.15F - y) / 0.35F);
    // Darkens the limb from just below the cuff up into the sleeve.
    vertex.color = shade(0.4F * ramp(y, -0.22F, -0.15F));
    return vertex;
  });
  addHand(sculptor, around, keeper ? 0.008F : 0);
}

}  // namespace dunmarra::art
