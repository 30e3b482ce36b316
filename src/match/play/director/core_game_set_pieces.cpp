#include "art/footballer/clips.h"
#include "art/stadium/pitch.h"
#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/play/director/core_game.h"
#include "match/play/director/game_stats_script.h"
#include "match/play/pitch/triggers.h"
#include "platform/math/random.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using enum Director::InGameState;
using PlayerState = Player::Player_State;
using KeeperState = GoalKeeper::GoalKeeper_State;

// In seconds
constexpr float kWhistleFreeze = 2;
constexpr float kComputerCornerWait = 2.1F;
constexpr float kComputerThrowWait = 0.1F;
constexpr float kCornerWindUp = 0.1F;
constexpr float kRunUp = 0.5F;
constexpr float kComputerTakerUnselectable = 1;

// Aiming
constexpr float kFirstAimDegrees = 10;
constexpr float kAimPerFrame = 0.1F;
constexpr float kWidestThrowAim = 2;

// Forces, which act for one step
constexpr float kLeastKickForce = 4500;
constexpr float kMostKickForce = 8000;
constexpr float kCornerLiftForce = 2000;
constexpr float kGoalKickLiftForce = 1900;

constexpr float kCornerBallHeight = 0.18F;
/// The share of the clip at which the boot meets the ball.
constexpr float kCornerStrike = 0.4F;
constexpr float kRunUpStart = 0.1F;
constexpr float kRunUpLength = 1;
/// A ball that has rolled on is thrown in from the line.
constexpr float kFarthestThrowX = pitch::kHalfWidth + 0.5F;

/// Somebody must take it, even if nobody may be selected just now.
Player& SearchPlayerNearBall(const Squad& squad, Vec3 ball) {
  Player* taker = nearestSelectable(squad, ball);
  if (!taker) taker = nearest(squad, ball, [](const Player& player) { return player.object().active(); });
  if (!taker) log::fatal("a team has nobody to take a restart");
  return *taker;
}

}  // namespace

// The whistle

void CoreGame::ballOverGoalLine(Corner_Script& line, Vec3 nearerCorner) {
  whistleFor(CORNER);
  goalKeeper_ = line.goalKeeper;
  restartPlace_ = nearerCorner;
  for (const Handle<Player>& opponent : opponents) {
    if (opponent->state == PlayerState::STOLE_BALL) opponent->SetState(PlayerState::GO_ORIGIN);
  }
}

void CoreGame::ballOverTouchLine() {
  log::debug("ball entered...");
  whistleFor(THROW_IN);
  sideTrigger = true;
  restartPlace_ = ball->position();
  restartPlace_.x = std::clamp(restartPlace_.x, -kFarthestThrowX, kFarthestThrowX);
  setAllPlayers(PlayerState::GO_ORIGIN);
}

/// Whose restart it is is settled here: who picks the ball up during the freeze does not give it away.
void CoreGame::whistleFor(InGameState restart) {
  const Handle<Athlete>& last = lastTouched ? lastTouched : ball->lastBallOwner;
  restartSide_ = last && last->isUser() ? Side::Computer : Side::User;
  SoundEffectManager::instance().playWhislteSound();
  ball->owner = nullptr;
  timeToChangeState_ = kWhistleFreeze;
  state = restart;
}

// What corners and throw-ins share

void CoreGame::setUpTaker(PlayerState takerState, std::string_view caption) {
  stopPlay(PlayerState::RESTING);
  const Squad& squad = restartSide_ == Side::User ? players : opponents;
  Player& taker = SearchPlayerNearBall(squad, ball->position());
  taker.placeAt(restartPlace_);
  taker.face(center->position());
  if (!taker.isUser()) {
    taker.makeUnselectable(kComputerTakerUnselectable);
    if (const Player* mate = nearestSelectable(squad, ball->position())) taker.face(mate->position());
  } else {
    promptPass(caption);
  }
  taker.turnBy(ball->fHorizontal * kFirstAimDegrees);
  taker.SetState(takerState);
  taker.animation().play(clip::kStand);

  ball->setHeld(true);
  ball->placeAt(taker.ballNode());
  ball->owner = lastTouched = candidateToThrowIn = taker;
  target_throw_in_ = taker.position() + taker.object().forward();
  restartSeconds_ = 0;
}

/// Keeps him over the ball until the user presses pass, or the computer has waited long enough.
bool CoreGame::takerIsReady(PlayerState takerState, float computerWaitSeconds) {
  Player& taker = *candidateToThrowIn;
  taker.placeAt(restartPlace_);
  taker.face(target_throw_in_);
  taker.state = takerState;
  restartSeconds_ += clock::frameTime();
  const bool ready = taker.isUser() ? ball->bPassButton : restartSeconds_ > computerWaitSeconds;
  // Once he has begun, the pass button no longer takes the restart: it is the slide again.
  if (ready) hidePassPrompt();
  return ready;
}

Vec3 CoreGame::aimStep() const {
  return restartSide_ == Side::User ? object().right() * (ball->fHorizontal * kAimPerFrame) : Vec3(0);
}

void CoreGame::finishRestart() {
  candidateToThrowIn->SetState(PlayerState::MOVE_AUTOMATIC);
  resumePlay();
}

void CoreGame::boot(const Athlete& kicker, float liftForce) {
  ball->setHeld(false);
  ball->body().addForce(kicker.object().forward() * rng::rules().range(kLeastKickForce, kMostKickForce) +
                        kUp * liftForce);
}

// Corners

void CoreGame::startCorner() {
  if (goalKeeper_->side() == restartSide_) {
    state = GOAL_KICK;
    return;
  }
  ++(restartSide_ == Side::User ? GameStatsScript::ownTeamCorner : GameStatsScript::otherTeamCorner);
  setUpTaker(PlayerState::CORNER_KICK, "CORNER");
  state = CORNER_CHASING;
}

void CoreGame::aimCorner() {
  holdCornerLow();
  target_throw_in_ += aimStep();
  if (!takerIsReady(PlayerState::CORNER_KICK, kComputerCornerWait)) return;
  restartSeconds_ = 0;
  state = CORNER_DOING;
}

void CoreGame::windUpCorner() {
  holdCornerLow();
  restartSeconds_ += clock::frameTime();
  if (restartSeconds_ < kCornerWindUp) return;
  candidateToThrowIn->animation().play(clip::kPass);
  state = CORNER_DOING_2;
}

/// The clip's own event has just turned the taker to a team-mate and sent him to meet the ball.
void CoreGame::kickCorner() {
  holdCornerLow();
  const Animation& animation = candidateToThrowIn->animation();
  const bool over = !animation.isPlaying(clip::kPass);
  if (ball->isHeld() && (over || animation.normalizedTime(clip::kPass) >= kCornerStrike)) {
    ball->owner = nullptr;
    boot(*candidateToThrowIn, kCornerLiftForce);
  }
  if (over) state = CORNER_DONE;
}

/// A corner is driven along the grass, and rises only once the taker has followed through.
void CoreGame::holdCornerLow() {
  ball->object().setPosition(withY(ball->position(), kCornerBallHeight));
}

// Goal kicks

void CoreGame::startGoalKick() {
  stopPlay(PlayerState::GO_ORIGIN);
  GoalKeeper& keeper = *goalKeeper_;
  const Object& spot = *(keeper.isUser() ? ownEnd : opponentEnd).saquePorteria;
  ball->setHeld(true);
  ball->placeAt(spot.position());
  keeper.object().setRotation(spot.rotation());
  keeper.placeAt(spot.position() + spot.forward() * kRunUpStart);
  keeper.state = KeeperState::GOAL_KICK;
  keeper.startNewAnimation(keeper_move::kWalk, 0);
  lastTouched = keeper;
  restartSeconds_ = 0;
  state = GOAL_KICK_RUNNING;
}

void CoreGame::runUpToGoalKick() {
  GoalKeeper& keeper = *goalKeeper_;
  keeper.object().moveBy(keeper.object().forward() * (-kRunUpLength / kRunUp * clock::frameTime()));
  restartSeconds_ += clock::frameTime();
  if (restartSeconds_ < kRunUp) return;
  keeper.stopAnimation(keeper_move::kWalk);
  keeper.playAnimation(keeper_move::kKick);
  state = GOAL_KICK_KICKING;
}

void CoreGame::kickGoalKick() {
  GoalKeeper& keeper = *goalKeeper_;
  const AnimatorState move = keeper.animationState();
  if (ball->isHeld() && move.name == keeper_move::kKick && move.normalizedTime > art::moves::kGoalKickStrike) {
    boot(keeper, kGoalKickLiftForce);
    SoundEffectManager::instance().playKickSound();
  }
  if (keeper.isDoing(keeper_move::kKick)) return;
  keeper.state = KeeperState::GO_ORIGIN_GOALKEEPER;
  state = PLAYING;
}

// Throw-ins

void CoreGame::startThrowIn() {
  setUpTaker(PlayerState::THROW_IN, "KICK IN");
  target_throw_in_z_value_ = target_throw_in_.z;
  state = THROW_IN_CHASING;
}

void CoreGame::aimThrowIn() {
  target_throw_in_.z = std::clamp(target_throw_in_.z + aimStep().z, target_throw_in_z_value_ - kWidestThrowAim,
                                  target_throw_in_z_value_ + kWidestThrowAim);
  if (!takerIsReady(PlayerState::THROW_IN, kComputerThrowWait)) return;
  sideTrigger = false;
  candidateToThrowIn->animation().play(clip::kThrow);
  state = THROW_IN_DOING;
}

void CoreGame::throwIn() {
  ball->setHeld(false);
  if (!candidateToThrowIn->animation().isPlaying(clip::kThrow)) state = THROW_IN_DONE;
}

}  // namespace dunmarra
