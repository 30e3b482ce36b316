#pragma once

#include <functional>

#include "platform/scene/object.h"

namespace dunmarra::tween {

enum class Ease { Linear, InOutSine, OutQuad, OutExpo, OutBack, OutBounce, InOutBounce };
enum class Loop { Once, Restart, PingPong };

/// Maps 0..1 onto the curve; 0 and 1 stay as they are.
float eased(Ease ease, float t);

struct Options {
  float seconds = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::Once;
  bool ignoreTimeScale = false;
  /// Never called once the object is gone, nor for a loop.
  std::function<void()> onComplete;
};

// A tween waits while its object is inactive and ends with it. When its delay is over it takes the place of any
// running tween of the same property of that object. A "from" tween jumps to the given value at once and returns
// to the value that the object had, or was on its way to.

void scaleTo(Object& object, Vec3 scale, Options options);
void scaleFrom(Object& object, Vec3 scale, Options options);
void moveTo(Object& object, Vec3 worldPosition, Options options);
void moveLocalTo(Object& object, Vec3 localPosition, Options options);
void moveLocalFrom(Object& object, Vec3 localPosition, Options options);
/// About its own axes; may be a full turn or more.
void rotateBy(Object& object, Vec3 eulerDegrees, Options options);
void lookAt(Object& object, Vec3 point, Options options);
/// Anything else: `apply` is given the eased progress every tick.
void run(Object& object, std::function<void(float)> apply, Options options);

/// Ends the object's tweens where they are.
void stop(const Object& object);

/// The engine's, once a tick.
void advance();

/// Goes from one local scale to another each time it is enabled, and stands still while it is not.
class ScaleTween : public Component {
 public:
  ScaleTween(Vec3 from, Vec3 to, Options options) : from_(from), to_(to), options_(std::move(options)) {}
  void onEnable() override;
  void onDisable() override;

 private:
  Vec3 from_;
  Vec3 to_;
  Options options_;
};

/// The same for local Euler angles.
class RotationTween : public Component {
 public:
  RotationTween(Vec3 from, Vec3 to, Options options) : from_(from), to_(to), options_(std::move(options)) {}
  void onEnable() override;
  void onDisable() override;

 private:
  Vec3 from_;
  Vec3 to_;
  Options options_;
};

}  // namespace dunmarra::tween
