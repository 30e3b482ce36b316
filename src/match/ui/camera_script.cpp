#include "match/ui/camera_script.h"

#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"

namespace dunmarra {
namespace {

// From what is followed
const Vec3 kNormalOffset{28, 10, 0};
const Vec3 kFarOffset{25, 6, 0};
const Vec3 kNearOffset{9, 2, 0};
const Vec3 kPowerShotOffset{10, 4, 0};
const Vec3 kRaiseInPlay{0, 4, 0};

// Behind and above an athlete
const Vec2 kCornerView{6.5F, 2.3F};
const Vec2 kThrowInView{10, 3};
const Vec2 kKeeperView{15, 7};

// The share of the way that it moves in a frame
constexpr float kAfterOwner = 0.7F;
constexpr float kAfterFreeBall = 0.07F;
constexpr float kAfterKeeper = 0.75F;

}  // namespace

void Camera_Script::onCreate() {
  director_ = object().get<Director>();
  coregame_ = object().get<CoreGame>();
  normalOffset_ = kNormalOffset;
}

void Camera_Script::changeCamera() {
  const auto show = [this](Camera_State view, Vec3 offset) {
    state = view;
    normalOffset_ = offset;
  };
  switch (state) {
    case Camera_State::NORMAL: return show(Camera_State::FAR, kFarOffset);
    case Camera_State::FAR: return show(Camera_State::NEAR, kNearOffset);
    case Camera_State::NEAR: return show(Camera_State::NORMAL, kNormalOffset);
    case Camera_State::BACK_VIEW: return;
  }
}

void Camera_Script::onLateFrame() {
  if (!coregame_) return follow(targetOffsetPos());
  frameMatch(*coregame_);
  const Ball& ball = *director_->ball;
  if (ball.owner && !ball.carrier()) standBehind(*ball.owner, kKeeperView, kAfterKeeper);
}

void Camera_Script::frameMatch(const CoreGame& game) {
  using enum Director::InGameState;
  switch (game.state) {
    case PLAYING:
    case PREPARE_TO_KICK_OFF:
    case KICK_OFF:
    case GOAL_KICK_RUNNING:
    case GOAL_KICK_KICKING: return follow(targetOffsetPos() + kRaiseInPlay);
    case BREAK_TIME: return follow(targetOffsetPos());
    case CORNER_CHASING:
    case CORNER_DOING: return standBehind(*game.candidateToThrowIn, kCornerView, 1);
    case THROW_IN_CHASING:
    case THROW_IN_DOING: return standBehind(*game.candidateToThrowIn, kThrowInView, 1);
    case GOAL: return object().lookAt((game.scoredbyvisiting ? game.opponents : game.players).front()->position());
    case START_TIME: return object().lookAt(game.players.front()->position());
    default: return;
  }
}

Vec3 Camera_Script::targetOffsetPos() const {
  const Player* carrier = director_->ball->carrier();
  const bool powerShot = carrier && carrier->isUser() && carrier->animation().isPlaying(clip::kPowerShoot);
  return powerShot ? kPowerShotOffset : normalOffset_;
}

void Camera_Script::follow(Vec3 offset) {
  const Ball& ball = *director_->ball;
  const Vec3 target = ball.owner ? ball.owner->position() : ball.position();
  object().setPosition(lerp(object().position(), target + offset, ball.owner ? kAfterOwner : kAfterFreeBall));
  object().lookAt(target);
}

void Camera_Script::standBehind(const Athlete& athlete, Vec2 backAndUp, float share) {
  const Vec3 place = athlete.object().toWorld({0, backAndUp.y, -backAndUp.x});
  object().setPosition(lerp(object().position(), place, share));
  object().lookAt(director_->ball->position());
}

}  // namespace dunmarra
