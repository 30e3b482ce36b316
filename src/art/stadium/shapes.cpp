/*
 * Turns simple shapes into vertices and appends them to a mesh that the caller owns. Flat faces go
 * through one quad helper, which takes the normal from the order of the corners; tubes and lathes
 * build a grid of rings instead. In both, the order of the points decides which side is the front,
 * so reversing it turns a surface inside out.
 */
#include "art/stadium/shapes.h"

namespace dunmarra::art::shapes {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

void addQuad(MeshData& mesh, const Corners& corners, Color top, Color bottom, const Rect& uv) {
  // Crossing the diagonals gives a normal even if one edge has shrunk to a point. A quad without
  // area has none.
  const Vec3 normal = glm::normalize(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
  mesh.addQuad({corners[0], normal, {uv.x, uv.y}, top}, {corners[1], normal, {uv.right(), uv.y}, top},
               {corners[2], normal, {uv.right(), uv.bottom()}, bottom},
               {corners[3], normal, {uv.x, uv.bottom()}, bottom});
}

}  // namespace

void addFace(MeshData& mesh, const Corners& corners, Color top, Color bottom) {
  addQuad(mesh, corners, top, bottom, kWholeTexture);
}

void addFace(MeshData& mesh, const Corners& corners, Color color) {
  addFace(mesh, corners, color, color);
}

void addPicture(MeshData& mesh, const Corners& corners, const Rect& uv, Color tint) {
  addQuad(mesh, corners, tint, tint, uv);
}

Corners panel(Vec3 centre, Vec3 facing, Vec2 size) {
  // The viewer looks against `facing`, so for a panel that faces +z, right is -x.
  const Quat seenFromFront = lookRotation(-facing);
  const Vec3 right = seenFromFront * kRight * (size.x / 2);
  const Vec3 up = seenFromFront * kUp * (size.y / 2);
  return {centre - right + up, centre + right + up, centre + right - up, centre - right - up};
}

Corners patch(Vec2 low, Vec2 high, float height) {
  return {Vec3{low.x, height, high.y}, {high.x, height, high.y}, {high.x, height, low.y}, {low.x, height, low.y}};
}

void addBox(MeshData& mesh, Vec3 low, Vec3 high, Color color) {
  const Corners top = patch({low.x, low.z}, {high.x, high.z}, high.y);
  addFace(mesh, top, color);
  for (size_t i = 0; i < top.size(); ++i) {
    // The top's corners run clockwise from above, so from outside each side has the next corner on
    // its left. `low` must be below `high` on each axis.
    const Vec3 left = top[(i + 1) % top.size()];
    addFace(mesh, {left, top[i], withY(top[i], low.y), withY(left, low.y)}, color);
  }
}

void addTube(MeshData& mesh, std::span<const Vec3> path, float radius, Color color, int sides) {
  const Vec3 start = glm::normalize(path[1] - path[0]);
  // Finds a second direction in the path's plane. The last point must not be in line with the
  // first stretch, or the cross product is zero; a two-point path takes up instead, or right if it
  // is itself nearly vertical.
  const Vec3 aside = path.size() > 2 ? path.back() - path[1] : (std::abs(start.y) > 0.9F ? kRight : kUp);
  const Vec3 across = glm::normalize(glm::cross(start, aside));
  std::vector<Vertex> points;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 before = i == 0 ? start : glm::normalize(path[i] - path[i - 1]);
    const Vec3 after = i + 1 == path.size() ? before : glm::normalize(path[i + 1] - path[i]);
    const Vec3 along = glm::normalize(before + after);
    const Vec3 inPlane = glm::cross(along, across);
    // Widens the ring within the plane to keep the bar's thickness through a bend: 1.41 for a
    // right angle. A path that doubles straight back has no such ring.
    const float mitre = 1 / glm::dot(along, before);
    // The first point of the ring is repeated to close the grid, hence `sides + 1` columns.
    for (int side = 0; side <= sides; ++side) {
      const Vec3 round = compass(360.0F * side / sides);
      points.push_back({.position = path[i] + (across * round.z + inPlane * round.x * mitre) * radius,
                        .normal = across * round.z + inPlane * round.x,
                        .color = color});
    }
  }
  mesh.addGrid(points, static_cast<int>(path.size()), sides + 1);
}

void addRod(MeshData& mesh, Vec3 from, Vec3 to, float radius, Color color, int sides) {
  addTube(mesh, std::array{from, to}, radius, color, sides);
}

void addLathe(MeshData& mesh, std::span<const Vec2> outline, Color color, int sides) {
  std::vector<Vertex> points;
  const size_t last = outline.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    // A point given twice makes a sharp edge, since each of the two sees only its own neighbour.
    const Vec2 down = glm::normalize(outline[std::min(i + 1, last)] - outline[i == 0 ? 0 : i - 1]);
    for (int side = 0; side <= sides; ++side) {
      const float turn = static_cast<float>(side) / sides;
      // Runs backwards so that the columns go from left to right as seen from outside.
      const Vec3 outward = compass(-360 * turn);
      points.push_back({.position = withY(outward * outline[i].x, outline[i].y),
                        .normal = withY(outward * -down.y, down.x),
                        .uv = {turn, static_cast<float>(i) / last},
                        .color = color});
    }
  }
  mesh.addGrid(points, static_cast<int>(outline.size()), sides + 1);
}

Vec3 compass(float degrees) {
  return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

}  // namespace dunmarra::art::shapes
