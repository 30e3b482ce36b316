#pragma once

#include "match/play/director/core_game.h"

// Other ways to follow a match than `Camera_Script`'s. Each moves its own object.
namespace dunmarra {

/// Trails the ball's shadow, and swings round behind it.
class SmoothFollow : public Component {
 public:
  void onStart() override;
  void onLateFrame() override;

  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float rotationDamping = 3;

 protected:
  Handle<Object> target_;
};

/// The same, quicker, and turned about while either side has the ball.
class ChaseCamera : public SmoothFollow {
 public:
  explicit ChaseCamera(Ball& ball);
  void onLateFrame() override;

 private:
  Handle<Ball> ball_;
  bool shouldChangeRotationtoZero_ = true;
  bool shouldChangeRotationto180_ = true;
};

/// Follows the ball or its owner in open play, from within a box about the centre spot, and is slow to turn.
class MyCamera : public Component {
 public:
  explicit MyCamera(Vec3 targetOffsetPos) : targetOffsetPos_(targetOffsetPos) {}

  void onStart() override;
  void onLateFrame() override;

 private:
  Handle<CoreGame> coreGame_;
  Vec3 targetOffsetPos_;
  Vec3 oldTarget_{0};
};

/// Keeps level with a character along x.
class CharacterFollow : public Component {
 public:
  explicit CharacterFollow(Object& character) : character_(character) {}
  void onFrame() override;

 private:
  Handle<Object> character_;
};

/// Shows one camera while the stick is pushed up, and another while it is pulled down. Also clears the stands.
class CameraSwitch : public Component {
 public:
  CameraSwitch(Ball& ball, Object& camera1, Object& camera2) : ball_(ball), camera1_(camera1), camera2_(camera2) {}

  void disableCrowd() { crowd_->setActive(false); }
  void enableCrowd() { crowd_->setActive(true); }
  void OnOffCamera();

  void onStart() override;
  void onFrame() override { OnOffCamera(); }

 private:
  Handle<Ball> ball_;
  Handle<Object> camera1_;
  Handle<Object> camera2_;
  Handle<Object> crowd_;
};

}  // namespace dunmarra
