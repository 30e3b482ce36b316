#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/play/actors/goal_keeper.h"
#include "match/play/actors/player.h"
#include "match/play/director/core_game.h"
#include "match/play/tags.h"
#include "platform/math/random.h"
#include "platform/scene/tween.h"

namespace dunmarra {
namespace {

using enum Player::Player_State;

// Zone play
constexpr float kZoneRadius = 3;
/// From a ball that is farther he keeps to the edge of his zone; between the two he holds his place.
constexpr float kFarBall = 5;
constexpr float kNearBall = 2;
constexpr float kCloseEnough = 1.5F;
constexpr float kCoastingFactor = 2;

// Pressing
constexpr float kJoinAttackSeconds = 0.6F;
constexpr float kPatienceSeconds = 3;
constexpr float kArrivalRadius = 0.2F;
constexpr float kFacingSeconds = 0.5F;
constexpr float kTackleReach = 1;
/// He tackles in one of so many frames in which he could.
constexpr int kTackleOdds = 3;

// Attacking
constexpr float kLeastPassSeconds = 1;
constexpr float kMostPassSeconds = 3;
constexpr float kLeastShotDistance = 10;
constexpr float kMostShotDistance = 18;
constexpr float kWidestShotDegrees = 25;
constexpr int kMisjudgedDegrees = 3;
/// In front of the goal line: nearer than the first he does not shoot, nearer than the second he cuts the ball back.
constexpr float kLeastShotDepth = 4;
constexpr float kCutBackDepth = 1;
constexpr float kUnselectableAfterPassSeconds = 2;
constexpr float kUnselectableNearGoalSeconds = 1;

constexpr int kKickOffWaitSeconds = 3;
constexpr float kTriumphSpeed = 7.5F;
/// The scorer runs back until he is this near to his own keeper.
constexpr float kTriumphEndDistance = 40;

float drawTimeToPass() {
  return rng::rules().range(kLeastPassSeconds, kMostPassSeconds);
}

}  // namespace

// Zone play, for both sides

void Player::keepZone() {
  timeToWaitStole_ = 0;
  if (distanceTo(initialPosition) > kZoneRadius) {
    PlayerComeBack();
  } else {
    MoveInsideLimits(distanceTo(ball_->position()));
  }
}

void Player::PlayerComeBack() {
  gainMomentum();
  TurnControlPlayer(initialPosition);
  animation_->play(runningClip());
  moveForward(Speed * currentAcceleration);
}

void Player::MoveInsideLimits(float ballDistance) {
  const Vec3 zoneEdge = initialPosition + normalized(ball_->position() - position()) * kZoneRadius;
  // He would only take the ball off his own side.
  const bool teamHasBall = ball_->owner && ball_->owner->side() == side();
  const bool moves = ballDistance > kFarBall || (ballDistance <= kNearBall && !teamHasBall);
  if (!moves || distanceTo(zoneEdge) < kCloseEnough) return coast();

  TurnControlPlayer(zoneEdge);
  gainMomentum();
  SelectWalkOrPlay();
  moveForward(Speed * currentAcceleration);
}

void Player::coast() {
  if (currentAcceleration <= 0) return playRestAnimation();
  moveForward(kCoastingFactor * Speed * currentAcceleration);
  SelectWalkOrPlay();
}

// Pressing

void Player::press() {
  if (ball_->ownedBy(tags::kOpponentPlayer)) {
    stoleTime_ += clock::frameTime();
    if (stoleTime_ > kJoinAttackSeconds) {
      stoleTime_ = 0;
      state = OPONENT_ATTACK;
    }
  }
  gainMomentum();
  restoreCapsule();

  const Vec3 target = pressingTarget();
  const bool arrived = hasArrivedAt(target);
  if (arrived) timeToWaitStole_ += clock::frameTime();
  if (!arrived || !ball_->owner) {
    TurnControlPlayer(target);
    SelectWalkOrPlay();
    moveForward(Speed * currentAcceleration);
  } else if (ball_->ownedBy(tags::kOwnPlayer)) {
    holdUpCarrier();
  }

  if (ballWithinTackle() && rng::rules().range(0, kTackleOdds) == 0) {
    timeToWaitStole_ = 0;
    startTackle();
  }
}

Vec3 Player::pressingTarget() const {
  if (timeToWaitStole_ > kPatienceSeconds) return ball_->position();
  const GoalKeeper& keeper = *coreGame_->goalKeeperOpponent;
  // One step on the goal's side of the carrier.
  if (ball_->ownedBy(tags::kOwnPlayer))
    return ball_->owner->position() + normalized(keeper.initial_Position - position());
  return ball_->ownedBy(tags::kOwnKeeper) ? keeper.position() : ball_->position();
}

/// Judged from the nearest whole units, he arrives only now and then, and otherwise keeps harrying.
bool Player::hasArrivedAt(Vec3 target) const {
  const Vec3 roughPlace{std::nearbyint(position().x), position().y, std::nearbyint(position().z)};
  return glm::distance(target, roughPlace) < kArrivalRadius;
}

void Player::holdUpCarrier() {
  currentAcceleration = 0;
  animation_->play(clip::kStand);
  tween::lookAt(object(), ball_->owner->position(), {.seconds = kFacingSeconds});
}

bool Player::ballWithinTackle() const {
  if (!ball_->ownedBy(tags::kOwnPlayer)) return false;
  const Vec3 local = object().toLocal(ball_->position());
  return local.z > 0 && glm::length(local) < kTackleReach;
}

// Attacking

void Player::Case_Oponent_Attack() {
  runTowards(goalPosition->position(), opponentAttackSpeed);

  timeToPass_ -= clock::frameTime();
  if (timeToPass_ < 0) {
    timeToPass_ = drawTimeToPass();
    if (SomeoneInFront(teamMates())) startPass(kUnselectableAfterPassSeconds);
  }

  const float depth = goalPosition->toLocal(position()).z;
  if (depth < kCutBackDepth) {
    timeToPass_ = drawTimeToPass();
    prevState = state;
    startPass(kUnselectableNearGoalSeconds);
  } else if (depth > kLeastShotDepth && hasShotOnGoal()) {
    SetRandomDistanceToShoot();
    animation_->play(clip::kShoot);
    startShot(kUnselectableNearGoalSeconds);
  }
}

bool Player::SomeoneInFront(const Squad& squad) const {
  return std::ranges::any_of(squad, [this](const Handle<Player>& other) { return isInFront(other->position()); });
}

bool Player::hasShotOnGoal() const {
  const Vec3 goal = goalPosition->position();
  if (distanceTo(goal) >= randomDistanceToShoot_) return false;
  const auto error = static_cast<float>(rng::rules().range(-kMisjudgedDegrees, kMisjudgedDegrees));
  return angleBetween(object().forward(), goal - position()) + error < kWidestShotDegrees;
}

void Player::SetRandomDistanceToShoot() {
  randomDistanceToShoot_ = rng::rules().range(kLeastShotDistance, kMostShotDistance);
}

// The kick-off, for both sides

void Player::waitToKickOff() {
  playRestAnimation();
  // The user's buttons also hurry the computer's taker, who waits only for his first kick-off.
  if (ball_->bPassButton || ball_->bShootButton || isWaitFor3SecondsComplete_) {
    startPass(kUnselectableAfterPassSeconds);
    coreGame_->kickOffTaken();
  } else if (!isUser() && !std::exchange(kickOffWaitStarted_, true)) {
    startRoutine(WaitAndPrint(kKickOffWaitSeconds));
  }
}

Routine Player::WaitAndPrint(int seconds) {
  co_await waitSeconds(static_cast<float>(seconds));
  isWaitFor3SecondsComplete_ = true;
}

// After a goal

void Player::PlayCelebrationAnimation() {
  winAnimation_ = clip::kCelebrations[rng::rules().range(0, static_cast<int>(clip::kCelebrations.size()))];
  animation_->crossFade(std::exchange(celebCompleted, true) ? clip::kCelebrations.back() : winAnimation_);
  state = CELEBRATION_WAITING;
}

void Player::waitForCelebration() {
  if (winAnimation_.empty() || !isPlaying(winAnimation_)) state = CELEBRATION;
}

void Player::runInTriumph() {
  const Vec3 keeper = coreGame_->goalKeeperOwn->position();
  TurnControlPlayer(keeper);
  moveForward(kTriumphSpeed);
  animation_->play(clip::kRun);
  if (distanceTo(keeper) < kTriumphEndDistance) state = CELEBRATION_WAITING;
}

}  // namespace dunmarra
