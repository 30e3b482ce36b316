#pragma once

#include "platform/scene/object.h"

namespace dunmarra {

class Ball;
class CapsuleCollider;
class CoreGame;

enum class Side { User, Computer };

constexpr Side rivalOf(Side side) {
  return side == Side::User ? Side::Computer : Side::User;
}

/// What outfield players and keepers share: a side, momentum, and the way they turn and run.
class Athlete : public Component {
 public:
  Side side() const { return side_; }
  bool isUser() const { return side_ == Side::User; }
  Vec3 position() const { return object().position(); }
  float distanceTo(Vec3 point) const { return glm::distance(position(), point); }
  bool isInFront(Vec3 point) const { return glm::dot(object().forward(), point - position()) > 0; }
  bool ownsBall() const;

  /// Turns a part of the way towards `target`. A sharp turn costs momentum.
  void TurnControlPlayer(Vec3 target);
  /// By `degrees`, to the side that the point lies on.
  void turnTowards(Vec3 point, float degrees);
  /// Turns all the way at once, and stays upright.
  void face(Vec3 point);
  /// To the right.
  void turnBy(float degrees);
  /// Keeps his own height.
  void placeAt(Vec3 point);

  void onCreate() override;
  void onLateFrame() override;

  /// The momentum that a second of moving gains.
  float accelerationValue = 3;
  /// His momentum, 0 to 1: the share of his speed that he has reached.
  float currentAcceleration = 0;

 protected:
  Athlete(Side side, float turnRate) : side_(side), turnRate_(turnRate) {}

  void gainMomentum(float effort = 1);
  void loseMomentum();
  bool isRunning() const;
  /// For this frame, in units a second.
  void moveForward(float speed);

  Handle<Ball> ball_;
  /// Empty in training.
  Handle<CoreGame> coreGame_;
  Handle<CapsuleCollider> capsule_;

 private:
  Side side_;
  float turnRate_;
  float altura_ = 0;
};

}  // namespace dunmarra
