#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace dunmarra {

inline constexpr size_t kMaxJoints = 32;

/// How a skeleton differs from the pose that its meshes are built in.
struct Pose {
  Pose() { rotations.fill(kNoRotation); }

  Vec3 rootOffset{0};
  /// Each joint's, relative to its parent.
  std::array<Quat, kMaxJoints> rotations;
};

struct Clip {
  std::string name;
  float seconds = 1;
  bool loops = false;
  /// Cuts a cross-fade short, so that a quick action shows in full by the time of its event.
  float longestFadeIn = 1;
  /// The pose at a time from 0 to `seconds`.
  std::function<Pose(float)> poseAt;
};

class ClipSet {
 public:
  explicit ClipSet(std::vector<Clip> clips) : clips_(std::move(clips)) {}

  const std::vector<Clip>& all() const { return clips_; }
  /// Null, and reported as missing, for an unknown name.
  const Clip* find(std::string_view name) const;

 private:
  std::vector<Clip> clips_;
};

}  // namespace dunmarra
