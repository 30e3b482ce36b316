/*
 * Moves and turns a figure over flat ground. The height he has at creation is kept and put back in
 * each late frame, whatever moved him in between. Momentum is a separate number, which these
 * methods change but `moveForward` does not read; the caller passes the speed.
 */
#include "match/play/actors/athlete.h"

#include "match/play/actors/ball.h"
#include "match/play/director/core_game.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

constexpr float kTurnShare = 0.25F;
/// Of his momentum, in a frame.
constexpr float kMostTurnLoss = 0.5F;
constexpr float kRunningMomentum = 0.5F;

}  // namespace

void Athlete::onCreate() {
  ball_ = scene::find<Ball>();
  coreGame_ = scene::find<CoreGame>();
  capsule_ = object().get<CapsuleCollider>();
  altura_ = position().y;
}

void Athlete::onLateFrame() {
  placeAt(position());
}

bool Athlete::ownsBall() const {
  return ball_->owner == this;
}

void Athlete::TurnControlPlayer(Vec3 target) {
  // A target 120 degrees off gives 30, so the momentum drops by 30 / 180, a sixth. That loss is
  // taken per call, while the turn itself is scaled by the frame time.
  const float angle = angleBetween(object().forward(), target - position()) * kTurnShare;
  currentAcceleration *= 1 - std::clamp(angle / 180, 0.0F, kMostTurnLoss);
  turnTowards(target, angle * clock::frameTime() * turnRate_);
}

void Athlete::turnTowards(Vec3 point, float degrees) {
  turnBy(object().toLocal(point).x > 0 ? degrees : -degrees);
}

void Athlete::face(Vec3 point) {
  object().lookAt(withY(point, position().y));
}

void Athlete::turnBy(float degrees) {
  // Normalizing stops rounding errors from building up over many small turns.
  object().setRotation(glm::normalize(angleAxis(degrees, kUp) * object().rotation()));
}

void Athlete::placeAt(Vec3 point) {
  object().setPosition(withY(point, altura_));
}

void Athlete::gainMomentum(float effort) {
  currentAcceleration += effort * accelerationValue * clock::frameTime();
}

void Athlete::loseMomentum() {
  // Drains 1 a second and stops at 0.
  currentAcceleration = clamp01(currentAcceleration - clock::frameTime());
}

bool Athlete::isRunning() const {
  return currentAcceleration > kRunningMomentum;
}

void Athlete::moveForward(float speed) {
  object().moveBy(object().forward() * (speed * clock::frameTime()));
}

}  // namespace dunmarra
