#include "art/footballer/clips.h"
#include "match/play/actors/ball.h"
#include "match/play/actors/goal_keeper.h"
#include "match/play/director/core_game.h"
#include "platform/math/random.h"

namespace dunmarra {
namespace {

using enum GoalKeeper::GoalKeeper_State;

constexpr float kLowBallHeight = 0.34F;
constexpr float kHighBallHeight = 1.3F;

// The variants of the catch
constexpr float kCatchAtFeet = 1;
constexpr float kCatchAtKnees = 2;
constexpr float kCatchAtChest = 3;
constexpr float kCatchOverhead = 4;

constexpr float kThrowingRadius = 1.5F;
constexpr float kLeastReceiverDepth = 2;
constexpr float kThrowForcePerUnit = 500;
constexpr float kLeastHoldSeconds = 1;
constexpr float kMostHoldSeconds = 2;

}  // namespace

void GoalKeeper::catchBall() {
  if (!coreGame_ || !coreGame_->isPlaying()) return;
  coreGame_->lastTouched = this;
  // A dive only blocks the ball.
  if (state > MOVE_TO_BALL && state != GOAL_KICK) return;

  playSound("keeperCatch");
  // A ball at the very height between the two catches slips through them both.
  const float height = ball_->position().y - position().y;
  if (height == kHighBallHeight) return;
  ball_->owner = this;
  const bool high = height > kHighBallHeight;
  startNewAnimation(keeper_move::kCatch, high                      ? kCatchOverhead
                                         : height > kLowBallHeight ? kCatchAtChest
                                                                   : kCatchAtFeet);
  state = high ? GET_BALL_UP : GET_BALL;
}

bool GoalKeeper::hasBallInHands() const {
  if (ball_->owner.get() != this) return false;
  switch (state) {
    case GET_BALL:
    case GET_BALL_DOWN:
    case GET_BALL_UP:
    case UP_WITH_BALL: return true;
    case PASS_HAND: return !thrown_;
    case JUMP_LEFT:
    case JUMP_RIGHT:
    case JUMP_LEFT_RASO:
    case JUMP_RIGHT_RASO: return despeje;
    default: return false;
  }
}

void GoalKeeper::putBallInHands() {
  ball_->placeAt(handBone_.position());
  ball_->object().setRotation(handBone_.rotation());
}

/// After a high catch he sets off at once, and after any other when he has gathered the ball. Should a high catch be
/// over before he is home, he walks on all the same.
void GoalKeeper::bringBallHome() {
  ball_->setHeld(true);
  putBallInHands();
  if (state == GET_BALL_UP || !isDoing(keeper_move::kCatch)) waitToPass();
}

void GoalKeeper::getDownToBall() {
  putBallInHands();
  ball_->owner = this;
  if (!isDoing(keeper_move::kCatch)) return;
  startNewAnimation(keeper_move::kCatch, kCatchAtKnees);
  state = UP_WITH_BALL;
}

void GoalKeeper::getUpWithBall() {
  if (!isDoing(keeper_move::kCatch)) {
    ball_->owner = this;
    putBallInHands();
    return face(coreGame_->center->position());
  }
  ball_->setHeld(true);
  putBallInHands();
  timeToSacar_ -= clock::frameTime();
  if (timeToSacar_ < 0) waitToPass();
}

/// Everybody goes home while he carries the ball to his own place. A passer may go on steering his receiver.
void GoalKeeper::waitToPass() {
  for (const Squad* squad : {&coreGame_->players, &coreGame_->opponents}) {
    for (const Handle<Player>& player : *squad) player->SetState(Player::Player_State::GO_ORIGIN);
  }
  stepHome();
  ball_->owner = this;
  ball_->setHeld(true);
  if (distanceTo(initial_Position) > kThrowingRadius) return;

  stopAnimation(keeper_move::kWalk);
  playAnimation(keeper_move::kThrow);
  timeToSacar_ = rng::rules().range(kLeastHoldSeconds, kMostHoldSeconds);
  state = PASS_HAND;
  thrown_ = false;
  keeperThrow = true;
}

/// He calls the ball his until the throw is over, though it is in the air from the release on. The other keeper's walk
/// home may have made the ball dynamic since his last frame, so it is his hands that say whether it is still to go.
void GoalKeeper::throwOut() {
  face(coreGame_->center->position());
  ball_->owner = this;
  const AnimatorState move = animationState();
  if (move.normalizedTime < 1 && move.name == keeper_move::kThrow && !thrown_) {
    if (move.normalizedTime < art::moves::kKeeperThrowRelease) {
      putBallInHands();
    } else if (move.normalizedTime > art::moves::kKeeperThrowRelease) {
      const Vec3 target = SetPlayerToPassWithHand();
      thrown_ = true;
      ball_->setHeld(false);
      ball_->body().addForce((target - ball_->position()) * kThrowForcePerUnit);
      ball_->owner = nullptr;
    }
  }
  if (isDoing(keeper_move::kThrow)) return;
  ball_->owner = nullptr;
  state = GO_ORIGIN_GOALKEEPER;
}

Vec3 GoalKeeper::SetPlayerToPassWithHand() {
  const Squad& team = isUser() ? coreGame_->players : coreGame_->opponents;
  Player* found = SearchPlayerNearBall(team);
  Player& receiver = found ? *found : *team.front();
  if (isUser()) {
    receiver.SetState(Player::Player_State::PICK_BALL);
    receiver.face(ball_->position());
  } else {
    receiver.SetState(Player::Player_State::WAITING_FOR_PASS);
  }
  return receiver.position();
}

Player* GoalKeeper::SearchPlayerNearBall(const Squad& squad) const {
  return nearest(squad, ball_->position(), [this](const Player& player) {
    return player.selectable() && object().toLocal(player.position()).z > kLeastReceiverDepth;
  });
}

}  // namespace dunmarra
