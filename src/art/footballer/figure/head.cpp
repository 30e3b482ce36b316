#include "art/footballer/figure/atlas.h"
#include "art/footballer/figure/parts.h"

namespace dunmarra::art {
namespace {

// A head a little larger than life is friendlier, and reads from further away.
constexpr float kUnitsPerMillimetre = 0.00122F;
const Vec3 kHeadOrigin{0, 1.672F, 0.008F};

// Half the width, the back, the front, and how square the section is.
const Curve kSkull{{
    {skull::kChin, {1, 56, 58, 2}},
    {-115, {19, 36, 76, 2.2F}},
    {-106, {33, 12, 85, 2.1F}},
    {-92, {49, -16, 86, 2}},
    {-76, {62, -40, 89, 2}},
    {-58, {68, -60, 91, 2.1F}},
    {-30, {74, -84, 89, 2.3F}},
    {0, {76, -97, 87, 2.55F}},
    {24, {76, -100, 90, 2.55F}},
    {50, {74, -98, 86, 2.4F}},
    {75, {65, -88, 74, 2.2F}},
    {95, {48, -68, 52, 2.1F}},
    {107, {27, -42, 25, 2}},
    {skull::kCrown, {1, -9, -7, 2}},
}};

// How far the nose stands out, and half its width.
const Curve kNose{{
    {-50, {0, 15, 0, 0}},
    {-44, {11, 16, 0, 0}},
    {-36, {19, 16, 0, 0}},
    {-27, {17, 13, 0, 0}},
    {-12, {9, 10, 0, 0}},
    {4, {3, 9, 0, 0}},
    {20, {0, 10, 0, 0}},
}};

/// How far the features stand out from the plain skull.
float relief(float x, float y) {
  const float side = std::abs(x);
  const Vec4 nose = kNose.at(y);
  const float sockets = -4.5F * bell(side, 31, 19) * bell(y, 1, 13);
  const float cheeks = 3.5F * bell(side, 44, 20) * bell(y, -32, 18);
  const float lips = bell(x, 0, 24) * (4 * bell(y, -64, 14) - 2.5F * bell(y, -88, 7));
  const float chin = 5 * bell(x, 0, 24) * bell(y, -104, 10);
  return nose.x * bell(x, 0, nose.y) + sockets + cheeks + lips + chin;
}

/// The face is laid on from the front at two pixels a millimetre, with the eyes 240 pixels down.
Vec2 faceUv(Vec3 point, float degrees) {
  const float x = std::abs(degrees) < 80 ? point.x : std::copysign(std::max(std::abs(point.x), 80.0F), degrees);
  return (atlas::kFace.origin() + Vec2(atlas::kFace.width / 2 - 2 * x, 240 - 2 * point.y)) / float{atlas::kSize};
}

Vertex bareVertex(Vec3 millimetres) {
  Vertex vertex = skull::vertexAt(millimetres);
  vertex.uv = atlas::uv(atlas::kBareSkin, 0.5F, 0.5F);
  return vertex;
}

void addNeck(Sculptor& sculptor) {
  const Curve neck{{{1.455F, {-0.07F, 0.07F, -0.075F, 0.05F}},
                    {1.51F, {-0.064F, 0.064F, -0.073F, 0.05F}},
                    {1.56F, {-0.06F, 0.06F, -0.066F, 0.056F}},
                    {1.63F, {-0.068F, 0.068F, -0.074F, 0.058F}}}};
  sculptor.add(kSkinSlot, sculptor.pick<Stops>({1.455F, 1.51F, 1.56F, 1.63F}, {1.47F, 1.63F}),
               evenly(-180, 180, sculptor.pick(12, 6)), [&](float y, float degrees) {
                 Vertex vertex{.position = sectionPoint(neck.at(y), y, degrees),
                               .uv = atlas::uv(atlas::kBareSkin, 0.5F, 0.5F)};
                 const float underJaw = ramp(y, 1.49F, 1.56F) * ramp(std::abs(degrees), 150, 60);
                 vertex.color = shade(0.04F + 0.3F * underJaw);
                 bind(vertex, kChest, kHead, ramp(y, 1.48F, 1.62F));
                 return vertex;
               });
}

/// A shell that starts in the head, swells to a rim and dips to a hollow.
void addEar(Sculptor& sculptor) {
  // The share of the ear's full outline, and the way out from the head.
  const Curve shell{{{0, {0.7F, -9, 0, 0}}, {1, {1, 2, 0, 0}}, {2, {0.78F, 6, 0, 0}}, {3, {0.02F, 0, 0, 0}}}};
  const Quat turn = fromEuler({-12, -24, -6}) * angleAxis(-90, kForward);
  sculptor.add(kSkinSlot, {0, 1, 2, 3}, evenly(-180, 180, 11), [&](float row, float degrees) {
    const Vec4 ring = shell.at(row);
    Vec3 point = sectionPoint(Vec4(-25, 25, -15, 15) * ring.x, ring.y, degrees);
    point.z *= 1 - point.x / 110;
    Vertex vertex = bareVertex(Vec3(79, -12, -8) + turn * point);
    vertex.color = mix({1, 0.94F, 0.92F}, {0.72F, 0.52F, 0.48F}, ramp(row, 2, 3));
    return vertex;
  });
}

/// Of the hair's material, so that it has the hair's colour.
void addBrow(Sculptor& sculptor) {
  // By the angle from the nose: the height of its middle, and half its thickness.
  const Curve arch{{{8, {21.5F, 3, 0, 0}}, {12, {22.5F, 4.6F, 0, 0}}, {30, {25, 4.2F, 0, 0}}, {44, {19, 1.2F, 0, 0}}}};
  sculptor.add(kHairSlot, {-1, 0, 1}, {8, 12, 21, 30, 37, 44}, [&](float row, float degrees) {
    const Vec4 line = arch.at(degrees);
    const Vec3 outwards = angleAxis(degrees, kUp) * kForward;
    Vertex vertex = skull::vertexAt(skull::point(line.x + row * line.y, degrees) + outwards * (2 - row * row));
    vertex.color = {0.62F, 0.58F, 0.56F};
    vertex.uv = {0.5F, 0.5F};
    return vertex;
  });
}

}  // namespace

Vec3 skull::point(float y, float degrees) {
  const Vec4 size = kSkull.at(y);
  Vec3 point = sectionPoint({-size.x, size.x, size.y, size.z}, y, degrees, size.w);
  if (std::abs(degrees) < 90) point.z += relief(point.x, y) * ramp(std::abs(degrees), 90, 55);
  return point;
}

Vertex skull::vertexAt(Vec3 millimetres) {
  return {.position = kHeadOrigin + millimetres * kUnitsPerMillimetre, .bones = {kHead, kHead}};
}

void sculptHead(Sculptor& sculptor) {
  // No cut of hair leaves the crown bare, so the head stops short of it.
  const Stops rows =
      sculptor.pick<Stops>({skull::kChin, -115, -105, -89, -76, -62, -50, -44, -36, -27, -13, 1, 14, 27, 50, 78},
                           {skull::kChin, -104, -66, -34, 4, 45, 80});
  const Stops columns = bothWays(
      sculptor.pick<Stops>({0, 5.5F, 11, 18, 27, 38, 51, 66, 84, 106, 130, 155, 180}, {0, 22, 52, 90, 135, 180}));
  sculptor.add(kSkinSlot, rows, columns, [](float y, float degrees) {
    const Vec3 point = skull::point(y, degrees);
    Vertex vertex = skull::vertexAt(point);
    vertex.uv = faceUv(point, degrees);
    // Marks the line of the jaw, from the chin up to the ear.
    vertex.color = shade(0.2F * ramp(y - 0.7F * (70 - point.z), -108, -132));
    return vertex;
  });
  addNeck(sculptor);
  if (!sculptor.closeUp()) return;
  sculptor.addPair([](Sculptor& side) {
    addEar(side);
    addBrow(side);
  });
}

}  // namespace dunmarra::art
