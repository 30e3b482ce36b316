#pragma once

#include "platform/scene/object.h"

// Two cameras that close in on the look editor's model while a category is open, and otherwise go back to where
// they started.
namespace dunmarra {

/// Slides to a close-up of whatever part is being dressed.
class CameraAdjustments : public Component {
 public:
  void onStart() override { initialCameraPosition_ = object().position(); }
  void onLateFrame() override;

  float heightDamping = 1;

 private:
  Vec3 initialCameraPosition_{0};
};

/// Looks down on its target while the hair of the head or face is being chosen.
class EnvironmentCamera : public Component {
 public:
  void onStart() override;
  void onLateFrame() override;

  Handle<Object> target;
  float distance = 10;
  float height = 5;
  float heightDamping = 2;

 private:
  Vec3 initialCameraPosition_{0};
  Quat initialCameraRotation_ = kNoRotation;
};

}  // namespace dunmarra
