/*
 * Models a lidded gold cup on a navy plinth as one mesh, 1 unit tall and standing on y = 0.
 * Outlines are turned about the y axis and two curved tubes are added for the ears; the colours go
 * into the vertices, so one material serves for all of it. The mesh is shared between the objects
 * that show it.
 */
#include "art/stadium/palette.h"
#include "art/stadium/props.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"

namespace dunmarra::art {
namespace {

using namespace shapes;

constexpr int kSides = 32;

// Outlines of (radius, height), from the top down. A point that is given twice is a sharp edge.
const std::vector<Vec2> kLid{{0, 1},          {0.02F, 0.995F},  {0.034F, 0.98F},  {0.038F, 0.962F},
                             {0.03F, 0.942F}, {0.014F, 0.928F}, {0.018F, 0.912F}, {0.05F, 0.898F},
                             {0.12F, 0.882F}, {0.17F, 0.86F},   {0.19F, 0.84F}};
// Starts at the lid's last point and ends at the height of the plinth's top, so that no gap shows.
const std::vector<Vec2> kCup{{0.19F, 0.84F},   {0.208F, 0.838F}, {0.215F, 0.826F}, {0.208F, 0.814F}, {0.194F, 0.81F},
                             {0.194F, 0.81F},  {0.186F, 0.76F},  {0.185F, 0.7F},   {0.185F, 0.7F},   {0.194F, 0.688F},
                             {0.183F, 0.675F}, {0.183F, 0.675F}, {0.175F, 0.62F},  {0.155F, 0.56F},  {0.12F, 0.505F},
                             {0.075F, 0.465F}, {0.04F, 0.44F},   {0.03F, 0.415F},  {0.03F, 0.415F},  {0.052F, 0.402F},
                             {0.058F, 0.385F}, {0.052F, 0.368F}, {0.028F, 0.355F}, {0.028F, 0.355F}, {0.03F, 0.31F},
                             {0.048F, 0.265F}, {0.085F, 0.23F},  {0.128F, 0.212F}, {0.14F, 0.198F},  {0.138F, 0.18F}};
const std::vector<Vec2> kPlinth{{0, 0.18F},      {0.158F, 0.18F}, {0.158F, 0.18F}, {0.168F, 0.168F}, {0.168F, 0.168F},
                                {0.18F, 0.035F}, {0.18F, 0.035F}, {0.2F, 0.025F},  {0.2F, 0.025F},   {0.2F, 0}};
// Stands about 0.006 proud of the plinth's sloping side, or the two surfaces would fight for the
// same pixels.
const std::vector<Vec2> kBand{{0.171F, 0.132F}, {0.178F, 0.126F}, {0.183F, 0.076F}, {0.177F, 0.07F}};

/// An ear, from the rim round to the belly.
void addHandle(MeshData& mesh, float side) {
  constexpr int kPoints = 18;
  const std::array<Vec2, 4> curve{{{0.18F, 0.77F}, {0.4F, 1.0F}, {0.46F, 0.6F}, {0.12F, 0.53F}}};
  std::array<Vec3, kPoints> path{};
  for (int i = 0; i < kPoints; ++i) {
    const float t = i / (kPoints - 1.0F);
    const float s = 1 - t;
    // A cubic Bézier curve: halfway along, x is 0.36. Both end points lie inside the cup's wall,
    // such as 0.18 against about 0.188 at the rim, because the tube has no end caps.
    const Vec2 point = s * s * (s * curve[0] + 3 * t * curve[1]) + t * t * (3 * s * curve[2] + t * curve[3]);
    path[i] = {side * point.x, point.y, 0};
  }
  addTube(mesh, path, 0.019F, palette::kGold, 8);
}

MeshData buildTrophy() {
  MeshData mesh;
  for (const auto* outline : {&kLid, &kCup, &kBand}) addLathe(mesh, *outline, palette::kGold, kSides);
  addLathe(mesh, kPlinth, palette::kNavy, kSides);
  addHandle(mesh, -1);
  addHandle(mesh, 1);
  return mesh;
}

}  // namespace

void addTrophy(Object& object) {
  show(object, sharedMesh<buildTrophy>(), {.shader = "polished"});
}

}  // namespace dunmarra::art
