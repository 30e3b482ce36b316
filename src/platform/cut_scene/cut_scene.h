#pragma once

#include <functional>
#include <vector>

#include <sigc++/signal.h>

#include "platform/render/camera.h"
#include "platform/scene/tween.h"

namespace dunmarra {

struct CameraPose {
  Vec3 position{0};
  Vec3 target{0};
  float fieldOfView = 40;
};

/// One unbroken move of the camera.
struct Shot {
  float seconds = 1;
  /// The control points of a Bézier curve: the camera starts at the first, ends at the last and is drawn towards
  /// those in between.
  std::vector<CameraPose> path;
  tween::Ease ease = tween::Ease::Linear;
  /// Active for the length of this shot alone: a caption, extras.
  std::vector<Handle<Object>> shows;
};

/// Flies a camera through a list of shots, from the moment that it is enabled.
class CutScene : public Component {
 public:
  CutScene(Camera& camera, std::vector<Shot> shots) : camera_(camera), shots_(std::move(shots)) {}

  /// Ends it now. Does nothing unless it is playing.
  void skip();

  void onEnable() override;
  void onLateFrame() override;

  /// Once, whether it was skipped or has run its course.
  sigc::signal<void()> ended;

 private:
  void cutTo(size_t shot);
  void placeCamera();

  Handle<Camera> camera_;
  std::vector<Shot> shots_;
  size_t shot_ = 0;
  float seconds_ = 0;
};

}  // namespace dunmarra
