/*
 * Builds a haircut from a cap over the scalp, an optional bun and, close up, separate tufts.
 * styleOf turns the cut into a set of measures, which addCap and thicknessAt combine into one
 * surface, so a cut is mostly changed by its numbers. Places are found on the skull by height and
 * angle, then pushed outwards and turned into head vertices by skull::vertexAt.
 */
#include "art/footballer/figure/parts.h"

// Measured in the millimetres of `skull`.
namespace dunmarra::art {
namespace {

/// A tuft that grows from the scalp and curves to a point.
struct Lock {
  // The root's height on the skull, and its angle from the nose: {78, 52, ...} is 78 above the
  // eyes and 52 degrees round to the right.
  float y;
  float degrees;
  /// Its way from root to tip, and how far its middle arches off the head.
  Vec3 sweep;
  float arch;
  float width;
};

// Measures left at 0 switch their feature off, so a cut names just what it uses.
struct Style {
  /// The thickness on top and over the ears.
  float top;
  float sides;
  /// More thickness above the forehead, along the middle of the head, and in curls.
  float quiff = 0;
  float crest = 0;
  float curls = 0;
  /// How far it comes down over the forehead and the nape.
  float fringe = 0;
  float bunRadius = 0;
  std::vector<Lock> locks;
};

// In each lock the numbers are height, angle, sweep, arch and width.
Style styleOf(Haircut cut) {
  switch (cut) {
    case Haircut::Quiff:
      return {.top = 16,
              .sides = 6,
              .quiff = 15,
              .locks = {{78, 52, {-18, 60, -8}, 17, 24},
                        {76, 26, {-36, 68, 12}, 19, 26},
                        {75, 0, {-48, 62, 16}, 19, 27},
                        {76, -26, {-46, 44, 2}, 17, 24},
                        {94, 50, {-8, 26, -72}, 22, 30},
                        {96, -40, {-16, 20, -76}, 22, 30},
                        {99, 0, {-14, 32, -84}, 26, 34}}};
    case Haircut::Cropped: return {.top = 6, .sides = 3};
    case Haircut::Curls: return {.top = 30, .sides = 15, .curls = 2.5F, .fringe = 3};
    case Haircut::Fringe:
      return {.top = 17,
              .sides = 12,
              .fringe = 10,
              .locks = {{94, -50, {-22, -58, 26}, 20, 22},
                        {98, -22, {-16, -60, 48}, 22, 25},
                        {98, 8, {-14, -58, 50}, 22, 25},
                        {96, 36, {-4, -56, 44}, 22, 24},
                        {92, 62, {14, -56, 28}, 20, 22}}};
    case Haircut::Crest:
      return {.top = 5,
              .sides = 3,
              .crest = 20,
              .locks = {{74, 0, {0, 56, 14}, 14, 22},
                        {98, 0, {0, 52, 8}, 6, 24},
                        {111, 0, {0, 44, 8}, 2, 24},
                        {104, 180, {0, 44, -2}, 4, 24}}};
    case Haircut::Bun: return {.top = 11, .sides = 7, .bunRadius = 33};
  }
  return {};
}

// The height of the hairline by the angle from the nose: forehead, temple, sideburn, over the ear, nape.
const Curve kHairline{{{0, {64, 0, 0, 0}},
                       {38, {65, 0, 0, 0}},
                       {51, {58, 0, 0, 0}},
                       {60, {30, 0, 0, 0}},
                       {70, {12, 0, 0, 0}},
                       {76, {-16, 0, 0, 0}},
                       {84, {-14, 0, 0, 0}},
                       {92, {6, 0, 0, 0}},
                       {106, {0, 0, 0, 0}},
                       {130, {-46, 0, 0, 0}},
                       {155, {-60, 0, 0, 0}},
                       {180, {-64, 0, 0, 0}}}};

// Away from the upright axis at z = -6 up to a height of 25, and from the point at that height
// above it. The sides thus grow level and the top fans out: over (0, 100, -6) it is straight up.
Vec3 outwardsAt(Vec3 scalp) {
  return normalized(scalp - Vec3(0, std::min(scalp.y, 25.0F), -6));
}

// Goes from 4 at the nape to `sides` by a height of 25, then to `top` by 85, and adds the extras.
// For the crest cut at a height of 90 that is 5 + 20 = 25 in the middle, and about 12 at 28 to the
// side, where the bell has fallen to 0.37.
float thicknessAt(const Style& style, Vec3 scalp) {
  const float onTop = ramp(scalp.y, 30, 85);
  const float curl = std::sin(scalp.x / 8 + 1) * std::sin(scalp.y / 8) + std::sin(scalp.z / 8);
  return glm::mix(glm::mix(4.0F, style.sides, ramp(scalp.y, -40, 25)), style.top, onTop) +
         style.quiff * onTop * ramp(scalp.z, -10, 70) + style.crest * ramp(scalp.y, -10, 70) * bell(scalp.x, 0, 28) +
         style.curls * curl * ramp(scalp.y, -20, 40);
}

/// Rows run from the hairline at 0 to the crown at 1.
void addCap(Sculptor& sculptor, const Style& style) {
  // The close angles include those of the hairline's keys, so that its corners at the temple and
  // the ear fall on vertices.
  const Stops columns = bothWays(
      sculptor.pick<Stops>({0, 18, 38, 51, 60, 70, 76, 84, 92, 106, 118, 130, 155, 180}, {0, 50, 90, 135, 180}));
  const Stops rows = sculptor.pick<Stops>({0, 0.04F, 0.13F, 0.24F, 0.36F, 0.5F, 0.65F, 0.82F, 1}, {0, 0.2F, 0.55F, 1});
  // The far figure's few facets would cut corners through the scalp.
  const float clearance = sculptor.pick(0.0F, 9.0F);
  sculptor.add(kHairSlot, rows, columns, [&](float row, float degrees) {
    // The Sculptor also samples half a step past the last column, so 192.5 degrees must fold back
    // to 167.5 on the other side.
    const float side = std::abs(std::remainder(degrees, 360.0F));
    // The fringe lowers the line in full up to 40 degrees and beyond 140, and leaves the ears
    // free: with 10, the forehead's 64 becomes 54.
    const float hairline = kHairline.at(side).x - style.fringe * (ramp(side, 62, 40) + ramp(side, 105, 140));
    // The sine climbs fast at the hairline and slowly at the crown, where the skull curves over
    // and a little height covers much scalp.
    const Vec3 scalp = skull::point(glm::mix(hairline, skull::kCrown, std::sin(row * kPi / 2)), degrees);
    // At row 0 the body is 0, so close up the edge lies 0.3 under the skin and leaves no gap. By
    // row 0.2 the hair has its full thickness.
    const float body = 0.65F * ramp(row, 0, 0.04F) + 0.35F * ramp(row, 0, 0.2F);
    Vertex vertex =
        skull::vertexAt(scalp + outwardsAt(scalp) * ((thicknessAt(style, scalp) + 2) * body - 0.3F + clearance));
    vertex.uv = {degrees / 120, row};
    vertex.color = mix({0.68F, 0.66F, 0.66F}, kWhite, ramp(scalp.y, 10, 100));
    return vertex;
  });
}

void addLock(Sculptor& sculptor, const Lock& lock) {
  const Vec3 root = skull::point(lock.y, lock.degrees);
  const Vec3 outwards = outwardsAt(root);
  // Both ends sit 4 inside the line of the sweep, which buries the root. The arch peaks halfway:
  // with 17 the middle stands 13 out.
  const auto spine = [&](float t) { return root + lock.sweep * t + outwards * (lock.arch * 4 * t * (1 - t) - 4); };
  // One direction for the whole lock, so that it does not twist. The sweep must not run along the
  // tilted outward direction, or the cross product has no length to normalize.
  const Vec3 across = normalized(glm::cross(lock.sweep, outwards + kForward * 0.2F));
  sculptor.add(kHairSlot, {0, 0.2F, 0.48F, 0.76F, 1}, evenly(-180, 180, 6), [&](float t, float degrees) {
    const Vec3 along = normalized(spine(t + 0.05F) - spine(t - 0.05F));
    // Shrinks to 0.02 of the width at the tip, which needs no cap, and is narrower at the root,
    // swelling until t = 0.3.
    const float radius = lock.width * (1.02F - t * std::sqrt(t)) * (0.55F + 0.45F * ramp(t, -0.1F, 0.3F));
    const Vec3 ring = sectionPoint(Vec4(-1, 1, -0.55F, 0.55F) * radius, 0, degrees);
    Vertex vertex = skull::vertexAt(spine(t) + across * ring.x + glm::cross(across, along) * ring.z);
    vertex.uv = {degrees / 900, t};
    vertex.color = mix({0.75F, 0.73F, 0.73F}, kWhite, ramp(t, 0, 0.6F));
    return vertex;
  });
}

void addBun(Sculptor& sculptor, float radius) {
  // The open end at -70 is tilted down and forwards into the head. Stopping at 89 leaves a small
  // ring at the other end, since the pole itself has no width to take a normal from.
  sculptor.add(kHairSlot, evenly(-70, 89, sculptor.pick(5, 3)), evenly(-180, 180, sculptor.pick(10, 5)),
               [&](float latitude, float degrees) {
                 const Vec3 ball = fromEuler({-latitude, degrees, 0}) * kForward * radius;
                 Vertex vertex = skull::vertexAt(Vec3(0, 108, -84) + angleAxis(-45, kRight) * ball);
                 vertex.uv = {degrees / 360, latitude / 180 + 0.5F};
                 return vertex;
               });
}

}  // namespace

void sculptHair(Sculptor& sculptor, Haircut cut) {
  const Style style = styleOf(cut);
  addCap(sculptor, style);
  // Before the check for the close figure, because the bun shapes the outline from afar too.
  if (style.bunRadius > 0) addBun(sculptor, style.bunRadius);
  if (!sculptor.closeUp()) return;
  for (const Lock& lock : style.locks) addLock(sculptor, lock);
}

}  // namespace dunmarra::art
