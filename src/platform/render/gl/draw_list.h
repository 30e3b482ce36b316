#pragma once

#include <array>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/gl/resources.h"
#include "platform/render/mesh_renderer.h"

namespace dunmarra::gl {

/// One draw call.
struct Draw {
  const Geometry* geometry = nullptr;
  size_t firstIndex = 0;
  size_t indexCount = 0;
  /// Decides the shader, the blending and the order.
  const Material* material = nullptr;
  /// Set for a skinned mesh, with all its materials and its pose.
  const SkinnedMeshRenderer* figure = nullptr;
  Mat4 place{1};
  bool mirrored = false;
  /// The next copy of the same mesh and material, which is drawn in the same call.
  const Draw* nextCopy = nullptr;
  bool isCopy = false;
  /// Less is sooner.
  float turn = 0;
  /// The upright box round what it draws, in the world.
  Bounds bounds;
  size_t serial = 0;
};

inline bool isBlended(const Material& material) {
  return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

/// Works out what a camera sees, and in which order it is drawn.
class DrawList {
 public:
  /// Holds until the next call.
  std::span<const Draw> gather(const Camera& camera, const Mat4& viewProjection);
  /// Of all that the gathered draws would put on the screen: two lists with the same one make the same picture.
  /// Without the poses, the figures may stand otherwise; without the places of the effects' corners, which follow the
  /// camera, those may lie elsewhere.
  uint64_t fingerprint(bool withPoses = true, bool withEffectPlaces = true) const;
  /// Where the corners of the gathered draws' boxes, and those of the effects, fall in a picture of that size.
  void addOutline(const Mat4& viewProjection, Vec2 pictureSize, std::vector<Vec2>& points) const;

 private:
  struct Figure {
    const SkinnedMeshRenderer* renderer;
    Mat4 place;
    Bounds bounds;
    float distance;
  };

  bool shows(const Component& component) const;
  bool inView(const Bounds& bounds) const;
  void add(Draw draw, const Bounds& bounds);
  void addMeshes();
  void addFigures(const Camera& camera);
  void addEffects(const Camera& camera);
  void chainCopies();

  const Stage* stage_ = nullptr;
  Vec3 eye_{0};
  std::array<Vec4, 6> frustum_{};
  std::vector<Draw> draws_;
  std::vector<Figure> figures_;
  MeshData effectMesh_;
  Geometry effectGeometry_ = makeMeshGeometry();
};

}  // namespace dunmarra::gl
