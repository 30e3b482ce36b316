/*
 * Builds the pitch's painted lines as one mesh of flat bands, shown with one material. Straight
 * lines and arcs both take their vertices from bandEdge, which stores the distance from the band's
 * middle in uv.x, in the same units as the paint width handed to the shader. One half is built,
 * then appended again after a half turn, so only what the halves share is added separately.
 */
#include "art/stadium/field/field.h"
#include "art/stadium/pitch.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"

// Each line is a band much wider than its paint. The "marking" shader works out how much of a pixel the paint
// covers from the distance to the band's middle, so that a far line is faint and whole, never broken.
namespace dunmarra::art::field {
namespace {

using namespace pitch;

constexpr float kPaintHalfWidth = 0.065F;
constexpr float kBandHalfWidth = 0.45F;
constexpr float kLift = 0.006F;
constexpr float kCornerArcRadius = 0.9F;

Vertex bandEdge(Vec3 middle, Vec3 sideways, float offset) {
  return {.position = withY(middle + sideways * offset, kLift), .uv = {offset, 0}};
}

// Each end runs on by half the paint's width, so that two lines meeting at a right angle fill the
// outer corner instead of leaving a notch. The two points must differ, or there is no direction to
// normalize.
void addLine(MeshData& mesh, Vec2 from, Vec2 to) {
  const Vec3 along = glm::normalize(Vec3{to.x - from.x, 0, to.y - from.y});
  const Vec3 sideways = glm::cross(kUp, along);
  const Vec3 start = Vec3{from.x, 0, from.y} - along * kPaintHalfWidth;
  const Vec3 end = Vec3{to.x, 0, to.y} + along * kPaintHalfWidth;
  mesh.addQuad(bandEdge(end, sideways, -kBandHalfWidth), bandEdge(end, sideways, kBandHalfWidth),
               bandEdge(start, sideways, kBandHalfWidth), bandEdge(start, sideways, -kBandHalfWidth));
}

void addArc(MeshData& mesh, Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  // Longer arcs get more pieces: the centre circle has 6 + 64 = 70, a corner arc 6 + 2 = 8.
  const int pieces = 6 + static_cast<int>((toDegrees - fromDegrees) * radius / 40);
  std::vector<Vertex> points;
  // The inner edge stops at the centre when the radius is below kBandHalfWidth. Any farther and
  // the band would fold over itself.
  for (const float offset : {kBandHalfWidth, -std::min(kBandHalfWidth, radius)}) {
    for (int i = 0; i <= pieces; ++i) {
      const Vec3 outward = shapes::compass(lerp(fromDegrees, toDegrees, 1.0F * i / pieces));
      points.push_back(bandEdge(Vec3{centre.x, 0, centre.y} + outward * radius, outward, offset));
    }
  }
  mesh.addGrid(points, 2, pieces + 1);
}

void addSpot(MeshData& mesh, Vec2 centre) {
  // With 0.065 of paint to each side, the rings cover 0 to 0.095 and 0.025 to 0.155, which overlap
  // into one solid dot.
  for (const float radius : {0.03F, 0.09F}) {
    for (const float from : {0.0F, 180.0F}) addArc(mesh, centre, radius, from, from + 180);
  }
}

/// Three sides of a rectangle that stands on the +z goal line.
void addArea(MeshData& mesh, float halfWidth, float depth) {
  const float front = kHalfLength - depth;
  addLine(mesh, {-halfWidth, front}, {halfWidth, front});
  for (const float x : {-halfWidth, halfWidth}) addLine(mesh, {x, front}, {x, kHalfLength});
}

MeshData buildHalf() {
  MeshData mesh;
  addLine(mesh, {-kHalfWidth, kHalfLength}, {kHalfWidth, kHalfLength});
  // One touchline is enough, since the half turn in buildMarkings carries it over to -x.
  addLine(mesh, {kHalfWidth, -kHalfLength}, {kHalfWidth, kHalfLength});
  addArea(mesh, kPenaltyAreaHalfWidth, kPenaltyAreaDepth);
  addArea(mesh, kGoalAreaHalfWidth, kGoalAreaDepth);
  const Vec2 spot{0, kHalfLength - kPenaltySpotDistance};
  // Half the angle of the arc outside the area: acos(4 / 7.2) is about 56 degrees, so the arc runs
  // from 124 to 236 and ends on the area's front line.
  const float opening = glm::degrees(std::acos((kPenaltyAreaDepth - kPenaltySpotDistance) / kCircleRadius));
  addSpot(mesh, spot);
  addArc(mesh, spot, kCircleRadius, 180 - opening, 180 + opening);
  addArc(mesh, {kHalfWidth, kHalfLength}, kCornerArcRadius, 180, 270);
  addArc(mesh, {-kHalfWidth, kHalfLength}, kCornerArcRadius, 90, 180);
  return mesh;
}

MeshData buildMarkings() {
  MeshData mesh = buildHalf();
  mesh.append(buildHalf(), composeMatrix(Vec3{0}, angleAxis(180, kUp), Vec3{1}));
  addLine(mesh, {-kHalfWidth, 0}, {kHalfWidth, 0});
  addArc(mesh, {0, 0}, kCircleRadius, 0, 360);
  addSpot(mesh, {0, 0});
  return mesh;
}

}  // namespace

void addMarkings(Object& object) {
  show(object, sharedMesh<buildMarkings>(),
       {.shader = "marking",
        .color = rgb(0xFAFFF5, 0.94F),
        .blend = Blend::Alpha,
        .order = -9,
        .parameters = {kPaintHalfWidth, 0, 0, 0}});
}

}  // namespace dunmarra::art::field
