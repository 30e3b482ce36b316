#pragma once

#include <functional>
#include <vector>

#include "art/footballer/curve.h"
#include "art/footballer/footballer.h"
#include "art/footballer/skeleton.h"
#include "platform/render/mesh.h"

namespace dunmarra::art {

/// Where a surface is sampled along one of its two directions, in rising order.
using Stops = std::vector<float>;

Stops evenly(float from, float to, int steps);
/// Angles from 0 to 180, and their mirror images before them.
Stops bothWays(const Stops& angles);

/// From 0 at `from` to 1 at `to`, gently at both ends. Either may be the larger.
float ramp(float value, float from, float to);
/// 1 at `middle`, and next to nothing two `width`s away.
float bell(float value, float middle, float width);

/// A point of a rounded cross-section that spans the `extents` (least x, most x, least z, most z), at height `y`.
/// Angle 0 is the front and 90 is +x. A `squareness` of 2 gives an ellipse, and more fills the corners.
Vec3 sectionPoint(Vec4 extents, float y, float degrees, float squareness = 2);

/// Ties a vertex to `first`, and by `share` to `second`.
void bind(Vertex& vertex, Joint first, Joint second, float share);
/// Darkens a vertex that other parts keep the light from.
Color shade(float amount);

/// Builds a figure's mesh from smooth surfaces. Both levels of detail sample the same surfaces.
class Sculptor {
 public:
  /// Gives a vertex everything but its normal and material.
  using Surface = std::function<Vertex(float row, float column)>;

  explicit Sculptor(Detail detail) : detail_(detail) {}

  bool closeUp() const { return detail_ == Detail::CloseUp; }
  template <class T>
  T pick(T closeUpChoice, T pitchChoice) const {
    return closeUp() ? closeUpChoice : pitchChoice;
  }

  /// The surface faces outwards when its rows rise and its columns are the angles of `sectionPoint`.
  void add(MaterialSlot material, const Stops& rows, const Stops& columns, const Surface& surface);
  /// Closes one row of a tube with a dark funnel towards `inside`, which gives cloth an edge in a close-up.
  void addOpening(MaterialSlot material, float row, const Stops& columns, const Surface& surface, Vec3 inside);
  /// Runs `buildRight`, and adds the mirror image of what it made for the left side's joints.
  void addPair(const std::function<void(Sculptor&)>& buildRight);

  MeshData take() { return std::move(mesh_); }

 private:
  Detail detail_;
  MeshData mesh_;
};

}  // namespace dunmarra::art
