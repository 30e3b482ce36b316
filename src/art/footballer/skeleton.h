#pragma once

#include <cstdint>
#include <memory>

#include "platform/animation/rig.h"

// Meshes are built upright with straight legs, and with straight arms held out and down, palms towards the body.
namespace dunmarra::art {

enum class Side { Right, Left };
inline constexpr Side kSides[] = {Side::Right, Side::Left};

/// The sign of x on that side.
constexpr float signOf(Side side) {
  return side == Side::Right ? 1 : -1;
}

/// Those from `kClavicle` on are the right side's; `onSide` gives their twins.
enum Joint : uint8_t {
  kPelvis,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kClavicle,
  /// Turns part of the way with the upper arm, which keeps a raised or twisted shoulder round.
  kShoulder,
  kUpperArm,
  kForearm,
  kWrist,
  kFingers,
  kFingertips,
  /// The middle of a ball that lies in the hand.
  kGrip,
  kThigh,
  kCalf,
  kFoot,
  kToes,
};

constexpr Joint onSide(Joint joint, Side side) {
  constexpr int kJointsOfASide = kToes - kHead;
  return side == Side::Left && joint >= kClavicle ? static_cast<Joint>(joint + kJointsOfASide) : joint;
}

inline constexpr float kMeshArmSpreadDegrees = 40;

const std::shared_ptr<const Skeleton>& footballerSkeleton();
/// In the pose that meshes are built in.
Vec3 jointPosition(Joint joint);
/// Turns an arm that hangs straight down into the arm of the meshes.
Quat meshArmRotation(Side side);

}  // namespace dunmarra::art
