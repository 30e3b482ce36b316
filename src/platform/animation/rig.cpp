/*
 * Turns the mixer's blended pose into joint places in the object's own space. Changes clear
 * `posed_`, and the first `placeOf` after that works out all joints at once. `Bone` converts
 * between that space and the world. A bone's set rotation and its look exclude each other, the
 * later call winning, and `Rig::advance` drops both, so they must be given again after it.
 */
#include "platform/animation/rig.h"

#include <glm/ext/quaternion_common.hpp>

#include "platform/base/catalog.h"
#include "platform/scene/object.h"

namespace dunmarra {

Bone::Bone(Rig& rig, size_t joint) : rig_(rig), joint_(joint) {}

Vec3 Bone::position() const {
  return rig_->object().toWorld(rig_->placeOf(joint_).position);
}

Quat Bone::rotation() const {
  return rig_->object().rotation() * rig_->placeOf(joint_).rotation;
}

void Bone::setRotation(const Quat& rotation) {
  // The conjugate of a unit quaternion is its inverse, so this takes the world rotation into the
  // object's space.
  rig_->overrulingRotations_[joint_] = glm::conjugate(rig_->object().rotation()) * rotation;
  rig_->overruled_.set(joint_);
  rig_->looking_.reset(joint_);
  rig_->posed_ = false;
}

void Bone::lookAt(Vec3 point) {
  Rig& rig = *rig_;
  const Object& object = rig.object();
  // Only a figure at the top of the scene keeps its place in so few numbers.
  if (object.parent()) return setRotation(lookRotation(point - position()));
  rig.looks_[joint_] = {point, object.localPosition(), object.localRotation(), object.localScale()};
  rig.looking_.set(joint_);
  rig.overruled_.reset(joint_);
  rig.posed_ = false;
}

Rig::Rig(std::shared_ptr<const Skeleton> skeleton)
    : skeleton_(std::move(skeleton)), places_(skeleton_->joints.size()), skinMatrices_(places_.size(), Mat4(1)) {
  // The bitsets and fixed arrays are indexed by joint and have room for no more.
  if (places_.size() > kMaxJoints) log::fatal("a skeleton has too many joints");
  for (const Skeleton::Joint& joint : skeleton_->joints) {
    // Relies on parents coming first: offsets of 1 and then 0.5 upwards put the child at 1.5.
    meshPositions_.push_back(joint.parent < 0 ? joint.offset : meshPositions_[joint.parent] + joint.offset);
  }
}

Bone Rig::bone(std::string_view name) {
  const auto found = std::ranges::find(skeleton_->joints, name, &Skeleton::Joint::name);
  if (found != skeleton_->joints.end()) return {*this, static_cast<size_t>(found - skeleton_->joints.begin())};
  reportMissingAsset("bone", name);
  return {};
}

const std::vector<Mat4>& Rig::skinMatrices() {
  for (size_t joint = 0; joint < places_.size(); ++joint) {
    const Place& place = placeOf(joint);
    // Subtracting the turned mesh position makes the joint's point in the mesh land exactly on its
    // present place.
    skinMatrices_[joint] =
        composeMatrix(place.position - place.rotation * meshPositions_[joint], place.rotation, Vec3(1));
  }
  return skinMatrices_;
}

const Rig::Place& Rig::placeOf(size_t joint) {
  if (!std::exchange(posed_, true)) workOutPose();
  return places_[joint];
}

void Rig::workOutPose() {
  const Pose pose = mixer_.pose();
  for (size_t index = 0; index < places_.size(); ++index) {
    const Skeleton::Joint& joint = skeleton_->joints[index];
    const Place parent = joint.parent < 0 ? Place{.position = pose.rootOffset} : places_[joint.parent];
    // A set rotation replaces the whole product, parent's turn included, since it is already in
    // the object's space.
    places_[index] = {parent.position + parent.rotation * joint.offset,
                      overruled_[index] ? overrulingRotations_[index] : parent.rotation * pose.rotations[index]};
    if (!looking_[index]) continue;
    const Look& look = looks_[index];
    const Vec3 from = look.position + look.rotation * (places_[index].position * look.scale);
    // Children come later in the loop, so they follow the turned joint.
    places_[index].rotation = glm::conjugate(look.rotation) * lookRotation(look.point - from);
  }
}

void BoneAttachment::onLateFrame() {
  if (!bone_) return;
  object().setPosition(bone_.position());
  object().setRotation(bone_.rotation());
}

}  // namespace dunmarra
