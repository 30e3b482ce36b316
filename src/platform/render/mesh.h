#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/device_copy.h"

namespace dunmarra {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color = kWhite;
  /// A skinned vertex follows up to two bones: the second by `secondBoneWeight`, the first by the rest.
  std::array<uint8_t, 2> bones{};
  float secondBoneWeight = 0;
  /// An index into the materials of the renderer. The corners of a triangle agree.
  uint8_t material = 0;
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to: clockwise, as it is seen.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void addTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Corners in order round the quad.
  void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// Joins `rows` x `columns` vertices, given row by row, with quads. The front is the side from which the columns
  /// run to the right and the rows downwards, as in a picture.
  void addGrid(const std::vector<Vertex>& points, int rows, int columns);
  void append(const MeshData& other, const Mat4& transform = Mat4(1));
  /// Smooth normals; vertices at the same place and of the same material share one, so seams do not show.
  void computeNormals();
};

/// Geometry for the renderer, built the first time that it is needed: with no window, never.
class Mesh {
 public:
  explicit Mesh(std::function<MeshData()> build) : build_(std::move(build)) {}

  const MeshData& data();

  /// The renderer's.
  std::unique_ptr<DeviceCopy> deviceCopy;

 private:
  std::function<MeshData()> build_;
  MeshData data_;
};

using MeshRef = std::shared_ptr<Mesh>;

inline MeshRef makeMesh(std::function<MeshData()> build) {
  return std::make_shared<Mesh>(std::move(build));
}

}  // namespace dunmarra
