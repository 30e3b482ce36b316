#include "art/footballer/motion/poser.h"

#include <glm/ext/quaternion_common.hpp>

namespace dunmarra::art {
namespace {

// From the ground under the ankle to the points that a planted foot rolls over.
const Vec3 kHeel{0, 0, -0.06F};
const Vec3 kBallOfFoot{0, 0.025F, 0.125F};
constexpr float kAnkleHeight = 0.09F;
constexpr float kMostToeBendDegrees = 60;
// A foot that is lifted this far no longer feels the ground.
constexpr float kAirborneLift = 0.1F;
// A locked knee or elbow snaps as it straightens, so a limb stops just short of that.
constexpr float kLongestStretch = 0.998F;

Vec3 offsetOf(Joint joint) {
  return footballerSkeleton()->joints[joint].offset;
}

/// Forwards, to the right, and leaning to the right.
Quat turnOf(Vec4 degrees) {
  return fromEuler({degrees.x, degrees.y, -degrees.z});
}

Vec3 outwards(Vec3 point, Side side) {
  return {point.x * signOf(side), point.y, point.z};
}

/// Turns a limb that hangs straight down, and bends about x, to point along `direction` and bend about `hinge`.
Quat limbRotation(Vec3 direction, Vec3 hinge) {
  return lookRotation(glm::cross(hinge, -direction), -direction);
}

struct Limb {
  Quat upper;
  Quat lower;
};

/// Two bones that span `reach`. The joint between them sticks out forwards for `bend` 1, backwards for -1.
Limb solveLimb(Vec3 reach, float upper, float lower, Vec3 hinge, float bend) {
  const float span = std::clamp(glm::length(reach), 0.1F, (upper + lower) * kLongestStretch);
  const auto angleBeside = [span](float near, float far) {
    return glm::degrees(std::acos(std::clamp((near * near + span * span - far * far) / (2 * near * span), -1.F, 1.F)));
  };
  const Quat straight = limbRotation(normalized(reach), hinge);
  return {straight * angleAxis(-bend * angleBeside(upper, lower), kRight),
          straight * angleAxis(bend * angleBeside(lower, upper), kRight)};
}

/// Works in the figure's own space, and turns that into rotations relative to the parents at the end.
class Poser {
 public:
  explicit Poser(const Controls& controls) : controls_(controls) {
    poseTrunk();
    for (const Side side : kSides) {
      poseLeg(side);
      poseArm(side);
    }
  }

  Pose pose() const {
    Pose pose;
    pose.rootOffset = positions_[kPelvis] - offsetOf(kPelvis);
    const auto& joints = footballerSkeleton()->joints;
    pose.rotations[kPelvis] = rotations_[kPelvis];
    for (size_t joint = 1; joint < joints.size(); ++joint) {
      pose.rotations[joint] = glm::conjugate(rotations_[joints[joint].parent]) * rotations_[joint];
    }
    return pose;
  }

 private:
  Vec3 positionOf(Joint joint) const {
    const int parent = footballerSkeleton()->joints[joint].parent;
    return positions_[parent] + rotations_[parent] * offsetOf(joint);
  }

  void set(Joint joint, const Quat& rotation) {
    positions_[joint] = positionOf(joint);
    rotations_[joint] = rotation;
  }

  float plantedness(Side side) const { return 1 - clamp01(controls_(Control::Foot, side).y / kAirborneLift); }

  /// The foot's heading and tilt, without its pitch.
  Quat footBearing(Side side) const {
    const Vec4 leg = controls_(Control::Leg, side) * signOf(side);
    return angleAxis(leg.x, kUp) * angleAxis(-leg.y, kForward);
  }

  Vec3 ankleTarget(Side side) const {
    const Vec4 foot = controls_(Control::Foot, side);
    const Vec3 pivot = foot.w > 0 ? kBallOfFoot : kHeel;
    const Vec3 ankle = pivot + angleAxis(foot.w, kRight) * (kUp * kAnkleHeight - pivot);
    return outwards(foot, side) + footBearing(side) * ankle;
  }

  /// How far the hips must come down for a planted foot to reach its place.
  float sinkFor(Side side) const {
    const float leg = -(offsetOf(kCalf).y + offsetOf(kFoot).y) * kLongestStretch;
    const Vec3 reach = positionOf(onSide(kThigh, side)) - ankleTarget(side);
    const float highest = std::sqrt(std::max(leg * leg - reach.x * reach.x - reach.z * reach.z, 0.0F));
    return std::max(reach.y - highest, 0.0F) * plantedness(side);
  }

  void poseTrunk() {
    const Quat pelvis = turnOf(controls_(Control::Pelvis));
    rotations_[kPelvis] = pelvis;
    positions_[kPelvis] = offsetOf(kPelvis) + Vec3(controls_(Control::Hips));
    positions_[kPelvis].y -= std::max(sinkFor(Side::Right), sinkFor(Side::Left));

    const Quat head = turnOf(controls_(Control::Head));
    set(kSpine, pelvis * turnOf(controls_(Control::Chest) / 2.0F));
    set(kChest, pelvis * turnOf(controls_(Control::Chest)));
    set(kNeck, slerp(rotations_[kChest], head, 0.45F));
    set(kHead, head);
  }

  void poseLeg(Side side) {
    const Quat bearing = footBearing(side);
    const Vec3 hinge = slerp(rotations_[kPelvis], bearing, 0.6F) *
                       (angleAxis(controls_(Control::Leg, side).z * signOf(side), kUp) * kRight);
    const Limb leg = solveLimb(ankleTarget(side) - positionOf(onSide(kThigh, side)), -offsetOf(kCalf).y,
                               -offsetOf(kFoot).y, hinge, 1);
    set(onSide(kThigh, side), leg.upper);
    set(onSide(kCalf, side), leg.lower);

    const float pitch = controls_(Control::Foot, side).w;
    const float toeBend = std::clamp(pitch, 0.0F, kMostToeBendDegrees) * plantedness(side);
    set(onSide(kFoot, side), bearing * angleAxis(pitch, kRight));
    set(onSide(kToes, side), bearing * angleAxis(pitch - toeBend, kRight));
  }

  /// The arm as its own control has it, before it reaches for anything.
  Limb swingArm(Side side) {
    const float sign = signOf(side);
    const Vec4 arm = controls_(Control::Arm, side);
    const Quat swing = angleAxis(-arm.x, kRight) * angleAxis(arm.y * sign, kForward) * angleAxis(-arm.z * sign, kUp);
    // The shoulder rises with a raised arm, and follows a swinging one a little.
    const Vec3 direction = swing * -kUp;
    const float lift = 24 * glm::smoothstep(-0.7F, 1.0F, direction.y) + controls_(Control::Chest).w;
    set(onSide(kClavicle, side), rotations_[kChest] * fromEuler({0, -10 * direction.z * sign, lift * sign}));
    const Quat upper = rotations_[kChest] * swing;
    return {upper, upper * angleAxis(-arm.w, kRight)};
  }

  void poseArm(Side side) {
    const float sign = signOf(side);
    const Vec4 hand = controls_(Control::Hand, side);
    const Vec4 reach = controls_(Control::Reach, side);
    const Vec4 ball = controls_(Control::Ball);
    const Quat fromMesh = glm::conjugate(meshArmRotation(side));
    // The palm lies beside the ball and a little behind it.
    const Quat holding = angleAxis(-ball.w, kRight) * angleAxis(20 * sign, kForward) * fromMesh;

    Limb arm = swingArm(side);
    if (reach.w > 0 || hand.w > 0) {
      const float upper = glm::length(offsetOf(kForearm));
      const float lower = glm::length(offsetOf(kWrist));
      const Vec3 shoulder = positionOf(onSide(kShoulder, side));
      Vec3 wrist = shoulder - arm.upper * kUp * upper - arm.lower * kUp * lower;
      wrist = lerp(wrist, outwards(reach, side), reach.w);
      wrist = lerp(wrist, Vec3(ball) - holding * offsetOf(onSide(kGrip, side)), hand.w);
      arm = solveLimb(wrist - shoulder, upper, lower, arm.upper * kRight, -1);
    }
    poseShoulder(side, arm.upper * fromMesh);
    // The forearm takes part of the hand's roll, or the wrist would be wrung thin.
    set(onSide(kForearm, side), arm.lower * angleAxis(-hand.x * sign * 0.45F, kUp) * fromMesh);
    const Quat free = arm.lower * angleAxis(-hand.x * sign, kUp) * angleAxis(-hand.y * sign, kForward) * fromMesh;
    poseHand(side, slerp(free, holding, hand.w), hand.z);
  }

  /// The shoulder takes most of the upper arm's swing, but only half of its twist.
  void poseShoulder(Side side, const Quat& upperArm) {
    const Quat clavicle = rotations_[onSide(kClavicle, side)];
    const Quat turn = glm::conjugate(clavicle) * upperArm;
    const Vec3 axis = meshArmRotation(side) * kUp * signOf(side);
    // An arm turns further outwards than inwards, so the angle wraps round where no arm gets to.
    constexpr float kMiddleTwist = 60;
    const float wound = 2 * glm::degrees(std::atan2(glm::dot(Vec3(turn.x, turn.y, turn.z), axis), turn.w));
    const float twist = kMiddleTwist + std::remainder(wound - kMiddleTwist, 360.0F);
    const Quat swing = turn * angleAxis(-twist, axis);
    set(onSide(kShoulder, side), clavicle * slerp(kNoRotation, swing, 0.85F) * angleAxis(twist / 2, axis));
    set(onSide(kUpperArm, side), upperArm);
  }

  void poseHand(Side side, const Quat& wrist, float curl) {
    const Quat knuckle = angleAxis(-85 * curl * signOf(side), kForward);
    set(onSide(kWrist, side), wrist);
    set(onSide(kGrip, side), wrist);
    set(onSide(kFingers, side), wrist * knuckle);
    set(onSide(kFingertips, side), wrist * knuckle * knuckle);
  }

  const Controls& controls_;
  std::array<Vec3, kMaxJoints> positions_{};
  std::array<Quat, kMaxJoints> rotations_{};
};

}  // namespace

Pose poseFrom(const Controls& controls) {
  return Poser(controls).pose();
}

}  // namespace dunmarra::art
