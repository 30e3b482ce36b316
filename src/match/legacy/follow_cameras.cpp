/*
 * Moves cameras after the play, or switches between two of them. Targets found by tag or on the
 * same object are looked up in onStart, so the later callbacks rely on it having run; the others
 * come in through constructors. The cameras that chase the ball work in onLateFrame, once the
 * frame's onFrame moves are done.
 */
#include "match/legacy/follow_cameras.h"

#include "match/play/actors/ball.h"
#include "match/play/tags.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

constexpr float kChaseRotationDamping = 30;

// The box that `MyCamera` is put back into before each move
constexpr float kMostX = 10;
constexpr float kMostZ = 15;

// The share of the way in a frame
constexpr float kMoveShare = 0.1F;
constexpr float kTurnAfterOwner = 0.03F;
constexpr float kTurnAfterFreeBall = 0.06F;
constexpr float kSidewaysShare = 0.5F;

}  // namespace

void SmoothFollow::onStart() {
  target_ = scene::findWithTag(tags::kBallShadow);
}

void SmoothFollow::onLateFrame() {
  const Vec3 target = target_->position();
  // The share is damping times frame time: a rotationDamping of 3 at 60 frames a second covers
  // 0.05 of the angle left, and ChaseCamera's 30 covers half.
  const float yaw = lerpAngle(object().eulerAngles().y, target_->eulerAngles().y, rotationDamping * clock::frameTime());
  const float y = lerp(object().position().y, target.y + height, heightDamping * clock::frameTime());
  // Only yaw and height are eased; on the ground plane the camera keeps exactly `distance` behind
  // the target. It must be placed before lookAt, which aims from where it stands.
  object().setPosition(withY(target - angleAxis(yaw, kUp) * kForward * distance, y));
  object().lookAt(target);
}

ChaseCamera::ChaseCamera(Ball& ball) : ball_(ball) {
  rotationDamping = kChaseRotationDamping;
}

// As both flags start set, swapping them leaves them set, and it turns about in every frame that somebody has the
// ball.
void ChaseCamera::onLateFrame() {
  if ((ball_->ownedBy(tags::kOwnPlayer) && shouldChangeRotationtoZero_) ||
      (ball_->ownedBy(tags::kOpponentPlayer) && shouldChangeRotationto180_)) {
    target_->rotateInWorld({0, 180, 0});
    std::swap(shouldChangeRotationtoZero_, shouldChangeRotationto180_);
  }
  SmoothFollow::onLateFrame();
}

void MyCamera::onStart() {
  coreGame_ = object().get<CoreGame>();
}

void MyCamera::onLateFrame() {
  using enum Director::InGameState;
  const Director::InGameState state = coreGame_->GetState();
  if (state != PLAYING && state != PREPARE_TO_KICK_OFF && state != KICK_OFF) return;

  const Ball& ball = *coreGame_->ball;
  const Vec3 target = ball.owner ? ball.owner->position() : ball.position();
  const Vec3 place = object().position();
  // Only the upper side of x is bounded. The box limits where the move starts, not where it ends:
  // with a target x of 0 and an offset of 14, it starts at 10 and ends at 10.4.
  const Vec3 boxed{std::min(place.x, kMostX), place.y, std::clamp(place.z, -kMostZ, kMostZ)};
  object().setPosition(lerp(boxed, target + targetOffsetPos_, kMoveShare));
  oldTarget_ = lerp(oldTarget_, target, ball.owner ? kTurnAfterOwner : kTurnAfterFreeBall);
  object().lookAt(oldTarget_);
}

void CharacterFollow::onFrame() {
  object().moveBy(kRight * (character_->position().x - object().position().x) * kSidewaysShare);
}

void CameraSwitch::onStart() {
  crowd_ = scene::findWithTag("Crowd");
}

void CameraSwitch::OnOffCamera() {
  // At 0 both cameras stay as they are, so the last one chosen remains in view.
  if (ball_->fVertical == 0) return;
  camera1_->setActive(ball_->fVertical > 0);
  camera2_->setActive(ball_->fVertical < 0);
}

}  // namespace dunmarra
