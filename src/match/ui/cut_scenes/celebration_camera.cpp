#include "match/ui/cut_scenes/celebration_camera.h"

#include "art/stadium/pitch.h"
#include "match/play/actors/ball.h"

namespace dunmarra {
namespace {

constexpr float kCutSeconds = 1.2F;
constexpr float kFieldOfView = 36;
constexpr float kDistance = 5.6F;
constexpr float kHeight = 1.1F;
/// Low on his body, so that he stands clear of the banner.
constexpr float kAimHeight = 0.6F;
constexpr float kOffHisPathDegrees = 30;
/// The share of the way in a frame, when he turns.
constexpr float kSwingShare = 0.03F;

/// It circles a point that keeps this far inside the ground, so that it never ends up in a net or behind the boards.
const Vec3 kFarthest{pitch::kHalfWidth + pitch::kSurround - kDistance - 1, 0, pitch::kHalfLength - kDistance};

}  // namespace

void CelebrationCamera::onCreate() {
  camera_ = object().add<Camera>();
  camera_->fieldOfView = kFieldOfView;
  camera_->setEnabled(false);
}

void CelebrationCamera::onLateFrame() {
  celebratedSeconds_ = game_->GetState() == Director::InGameState::GOAL ? celebratedSeconds_ + clock::frameTime() : 0;
  const bool wasOnAir = camera_->enabled();
  camera_->setEnabled(celebratedSeconds_ > kCutSeconds);
  if (!camera_->enabled()) return;

  const Object& hero = scorer().object();
  yaw_ = lerpAngle(yaw_, hero.eulerAngles().y + kOffHisPathDegrees, wasOnAir ? kSwingShare : 1);
  const Vec3 way = angleAxis(yaw_, kUp) * kForward * kDistance;
  object().setPosition(withY(glm::clamp(hero.position(), -kFarthest, kFarthest) + way, kHeight));
  object().lookAt(withY(hero.position(), kAimHeight));
}

/// After an own goal, the captain of the side that it counts for.
const Player& CelebrationCamera::scorer() const {
  const Squad& side = game_->scoredbyvisiting ? game_->opponents : game_->players;
  const auto found = std::ranges::find(side, game_->ball->lastBallOwner.get(), &Handle<Player>::get);
  return found == side.end() ? *side.front() : **found;
}

}  // namespace dunmarra
