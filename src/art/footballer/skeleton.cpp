/*
 * Builds the footballer's skeleton once and shares it. The order of `joints` is the order of the
 * `Joint` enum, so a joint's value is its index: the middle five come first, then the right side's
 * twelve, then the left's. A bone added, dropped or moved here needs the same change in the enum.
 */
#include "art/footballer/skeleton.h"

namespace dunmarra::art {
namespace {

Skeleton buildSkeleton() {
  Skeleton skeleton{{
      {"Bip001 Pelvis", -1, {0, 0.97F, 0}},
      {"Bip001 Spine", kPelvis, {0, 0.1F, -0.01F}},
      {"Bip001 Chest", kSpine, {0, 0.17F, 0}},
      {"Bip001 Neck", kChest, {0, 0.25F, -0.01F}},
      {"Bip001 Head", kNeck, {0, 0.09F, 0.012F}},
  }};
  for (const Side side : kSides) {
    const auto add = [&](std::string_view name, Joint parent, Vec3 offset) {
      skeleton.joints.push_back({(side == Side::Right ? "Bip001 R " : "Bip001 L ") + std::string(name),
                                 onSide(parent, side), offset * Vec3(signOf(side), 1, 1)});
    };
    // The right arm's turn serves both sides, because `add` mirrors each finished offset by
    // flipping x. Turning by `side` as well would swing the left arm across the body.
    const Quat arm = meshArmRotation(Side::Right);
    add("Clavicle", kChest, {0.04F, 0.19F, 0});
    add("Shoulder", kClavicle, {0.155F, -0.02F, 0});
    add("UpperArm", kShoulder, {0, 0, 0});
    add("Forearm", kUpperArm, arm * Vec3(0, -0.285F, 0));
    add("Wrist", kForearm, arm * Vec3(0, -0.25F, 0));
    add("Fingers", kWrist, arm * Vec3(0, -0.095F, 0));
    add("Fingertips", kFingers, arm * Vec3(0, -0.042F, 0));
    // The match puts a held ball on the "Hand" bone, so that bone is a ball's radius off the palm.
    add("Hand", kWrist, arm * Vec3(-0.138F, -0.085F, 0));
    add("Thigh", kPelvis, {0.095F, -0.04F, 0});
    add("Calf", kThigh, {0, -0.42F, 0});
    add("Foot", kCalf, {0, -0.42F, 0});
    add("Toes", kFoot, {0, -0.065F, 0.125F});
  }
  return skeleton;
}

}  // namespace

const std::shared_ptr<const Skeleton>& footballerSkeleton() {
  static const auto skeleton = std::make_shared<const Skeleton>(buildSkeleton());
  return skeleton;
}

Vec3 jointPosition(Joint joint) {
  const Skeleton::Joint& found = footballerSkeleton()->joints[joint];
  // Plain sums are enough because no offset is relative to a turned parent: the right calf is at x
  // 0.095, y 0.97 - 0.04 - 0.42 = 0.51.
  return found.parent < 0 ? found.offset : jointPosition(static_cast<Joint>(found.parent)) + found.offset;
}

Quat meshArmRotation(Side side) {
  return angleAxis(kMeshArmSpreadDegrees * signOf(side), kForward);
}

}  // namespace dunmarra::art
