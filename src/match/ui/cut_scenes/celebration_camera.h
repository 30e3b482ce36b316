#pragma once

#include "match/play/director/core_game.h"
#include "platform/render/camera.h"

namespace dunmarra {

/// A second camera, down on the grass. A moment into a celebration the picture cuts to it, and it backs away in front
/// of the scorer until play goes on.
class CelebrationCamera : public Component {
 public:
  explicit CelebrationCamera(CoreGame& game) : game_(game) {}

  void onCreate() override;
  void onLateFrame() override;

 private:
  const Player& scorer() const;

  Handle<CoreGame> game_;
  Handle<Camera> camera_;
  float celebratedSeconds_ = 0;
  /// Of the way from him to the camera.
  float yaw_ = 0;
};

}  // namespace dunmarra
