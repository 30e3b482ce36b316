/*
 * Assembles triangle meshes and smooths their normals. Quads, grids and whole meshes are added
 * behind the vertices already there, with their indices shifted by the earlier vertex count, so
 * one mesh can be put together from many pieces. Normals are computed from the triangles present
 * at the time, so that step belongs after the last piece.
 */
#include "platform/render/mesh.h"

#include <map>
#include <utility>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace dunmarra {
namespace {

using WeldKey = std::array<long, 4>;

// Rounding lets corners that differ only by float error meet: 0.5 and 0.50001 both give 5000.
WeldKey weldKey(const Vertex& vertex) {
  constexpr float kStepsPerUnit = 10000;
  const Vec3 steps = vertex.position * kStepsPerUnit;
  return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z), vertex.material};
}

}  // namespace

void MeshData::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

void MeshData::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  addTriangle(first, first + 1, first + 2);
  addTriangle(first, first + 2, first + 3);
}

void MeshData::addGrid(const std::vector<Vertex>& points, int rows, int columns) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), points.begin(), points.end());
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      // With 2 rows of 3 columns, corner 1 gives the triangles (1, 2, 5) and (1, 5, 4). Fewer than
      // two rows or columns give none.
      const uint32_t corner = first + row * columns + column;
      addTriangle(corner, corner + 1, corner + columns + 1);
      addTriangle(corner, corner + columns + 1, corner + columns);
    }
  }
}

void MeshData::append(const MeshData& other, const Mat4& transform) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling; it
  // needs a transform that can be inverted.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (Vertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = normalized(forNormals * vertex.normal);
    vertices.push_back(vertex);
  }
  // A mirror image would otherwise be inside out.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    addTriangle(first + other.indices[i], first + other.indices[i + (mirrored ? 2 : 1)],
                first + other.indices[i + (mirrored ? 1 : 2)]);
  }
}

void MeshData::computeNormals() {
  std::map<WeldKey, Vec3> sums;
  std::vector<Vec3*> sumOf;
  sumOf.reserve(vertices.size());
  // A map's nodes stay where they are as it grows, so these pointers remain valid.
  for (const Vertex& vertex : vertices) sumOf.push_back(&sums.try_emplace(weldKey(vertex), 0.0F).first->second);

  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 origin = vertices[indices[i]].position;
    // Left unnormalised: its length is twice the triangle's area, so larger triangles pull the
    // shared normal harder.
    const Vec3 area =
        glm::cross(vertices[indices[i + 1]].position - origin, vertices[indices[i + 2]].position - origin);
    for (size_t corner = i; corner < i + 3; ++corner) *sumOf[indices[corner]] += area;
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    // A vertex in no triangle, or one whose triangles cancel out, keeps the normal it had.
    if (const float length = glm::length(*sumOf[i]); length > 0) vertices[i].normal = *sumOf[i] / length;
  }
}

const MeshData& Mesh::data() {
  // The builder is emptied as it is taken, so it runs once, and what it captured is released after
  // the call.
  if (build_) data_ = std::exchange(build_, nullptr)();
  return data_;
}

}  // namespace dunmarra
