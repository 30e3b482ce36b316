#include "match/play/actors/athlete.h"

#include "match/play/actors/ball.h"
#include "match/play/director/core_game.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

constexpr float kTurnShare = 0.25F;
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
  const float angle = angleBetween(object().forward(), target - position()) * kTurnShare;
  currentAcceleration *= 1 - angle / 180;
  turnTowards(target, angle * clock::frameTime() * turnRate_);
}

// He never turns past the point, or he would shiver about it.
void Athlete::turnTowards(Vec3 point, float degrees) {
  const Vec3 local = object().toLocal(point);
  turnBy(std::clamp(glm::degrees(std::atan2(local.x, local.z)), -degrees, degrees));
}

void Athlete::face(Vec3 point) {
  object().lookAt(withY(point, position().y));
}

void Athlete::turnBy(float degrees) {
  object().setRotation(glm::normalize(angleAxis(degrees, kUp) * object().rotation()));
}

void Athlete::placeAt(Vec3 point) {
  object().setPosition(withY(point, altura_));
}

void Athlete::gainMomentum(float effort) {
  currentAcceleration += effort * accelerationValue * clock::frameTime();
}

void Athlete::loseMomentum() {
  currentAcceleration = clamp01(currentAcceleration - clock::frameTime());
}

bool Athlete::isRunning() const {
  return currentAcceleration > kRunningMomentum;
}

void Athlete::moveForward(float speed) {
  object().moveBy(object().forward() * (speed * clock::frameTime()));
}

}  // namespace dunmarra
