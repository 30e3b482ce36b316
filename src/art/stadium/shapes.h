#pragma once

#include <array>
#include <span>

#include "platform/math/rect.h"
#include "platform/render/mesh.h"

/// The simple solids that the stadium and its props are modelled from.
namespace dunmarra::art::shapes {

/// Top left, top right, bottom right and bottom left, as its front is seen.
using Corners = std::array<Vec3, 4>;

/// A flat face whose colour runs from `top` to `bottom`.
void addFace(MeshData& mesh, const Corners& corners, Color top, Color bottom);
void addFace(MeshData& mesh, const Corners& corners, Color color = kWhite);
/// A flat face that shows that part of its texture.
void addPicture(MeshData& mesh, const Corners& corners, const Rect& uv, Color tint = kWhite);
/// The corners of an upright rectangle whose front looks along `facing`.
Corners panel(Vec3 centre, Vec3 facing, Vec2 size);
/// The corners of a level rectangle, given in x and z, whose top edge lies towards +z.
Corners patch(Vec2 low, Vec2 high, float height = 0);

/// Without its underside.
void addBox(MeshData& mesh, Vec3 low, Vec3 high, Color color);
/// A round bar along a path that lies in one plane, mitred at the bends and open at the ends.
void addTube(MeshData& mesh, std::span<const Vec3> path, float radius, Color color, int sides);
void addRod(MeshData& mesh, Vec3 from, Vec3 to, float radius, Color color, int sides = 4);
/// Turns an outline of (radius, height) points, given from the top down, about the y axis.
void addLathe(MeshData& mesh, std::span<const Vec2> outline, Color color, int sides);

/// The colour in that much light.
constexpr Color shaded(Color color, float light) {
  return color * Color{light, light, light, 1};
}

/// The level unit vector that far round from +z towards +x.
Vec3 compass(float degrees);

}  // namespace dunmarra::art::shapes
