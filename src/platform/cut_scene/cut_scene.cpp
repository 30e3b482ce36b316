/*
 * Plays the shots in order: each late frame adds to the time within the current shot, cuts to the
 * next one when it is up, and sets the camera from the shot's path. Running out of shots ends in
 * skip(), so both endings emit the signal from one place.
 */
#include "platform/cut_scene/cut_scene.h"

#include <span>

namespace dunmarra {
namespace {

// De Casteljau's construction: blends the curve without the last point and the curve without the
// first. Needs at least one pose; each further one doubles the calls, so four take 15.
CameraPose poseAlong(std::span<const CameraPose> path, float t) {
  if (path.size() == 1) return path.front();
  const CameraPose from = poseAlong(path.first(path.size() - 1), t);
  const CameraPose to = poseAlong(path.subspan(1), t);
  return {lerp(from.position, to.position, t), lerp(from.target, to.target, t),
          lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void CutScene::onEnable() {
  cutTo(0);
  placeCamera();
}

void CutScene::onLateFrame() {
  seconds_ += clock::frameTime();
  if (seconds_ >= shots_[shot_].seconds) {
    if (shot_ + 1 == shots_.size()) return skip();
    cutTo(shot_ + 1);
  }
  placeCamera();
}

void CutScene::skip() {
  if (!running()) return;
  setEnabled(false);
  ended.emit();
}

void CutScene::cutTo(size_t shot) {
  shot_ = shot;
  seconds_ = 0;
  for (size_t i = 0; i < shots_.size(); ++i) {
    for (const Handle<Object>& shown : shots_[i].shows) shown->setActive(i == shot);
  }
}

void CutScene::placeCamera() {
  const Shot& shot = shots_[shot_];
  const CameraPose pose = poseAlong(shot.path, tween::eased(shot.ease, seconds_ / shot.seconds));
  camera_->object().setPosition(pose.position);
  camera_->object().lookAt(pose.target);
  camera_->fieldOfView = pose.fieldOfView;
}

}  // namespace dunmarra
