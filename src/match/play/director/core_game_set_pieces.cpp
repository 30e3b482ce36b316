/*
 * Takes the match through corners, goal kicks and throw-ins, as steps of the director's state. A
 * whistle sets CORNER or THROW_IN and a freeze of two seconds; later steps set up the taker, let
 * him aim, play his clip and release the ball, each moving the state on when it is done. Corners
 * and throw-ins share the taker, the target and the timer, while a goal kick is done by the keeper
 * and branches off from startCorner. The timed steps add up frame time, so they must run once a
 * frame.
 */
#include "art/footballer/clips.h"
#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/play/director/core_game.h"
#include "match/play/director/game_stats_script.h"
#include "match/play/pitch/triggers.h"
#include "platform/math/random.h"
#include "platform/ui/label.h"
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
  sideTrigger = true;
  whistleFor(THROW_IN);
  log::debug("ball entered...");
  setAllPlayers(PlayerState::GO_ORIGIN);
  // Kept from the moment of the whistle, because the ball may roll on during the freeze.
  restartPlace_ = ball->position();
}

void CoreGame::whistleFor(InGameState restart) {
  SoundEffectManager::instance().playWhislteSound();
  ball->owner = nullptr;
  timeToChangeState_ = kWhistleFreeze;
  state = restart;
}

// What corners and throw-ins share

/// Whose restart it is is settled when it is taken: a touch during the whistle's freeze counts.
void CoreGame::decideRestartSide() {
  // The side that did not touch the ball last gets the restart. With no last touch known, it goes
  // to the user.
  restartSide_ = lastTouched && lastTouched->isUser() ? Side::Computer : Side::User;
}

Player& CoreGame::setUpTaker(PlayerState takerState) {
  stopPlay(PlayerState::RESTING);
  const Squad& squad = restartSide_ == Side::User ? players : opponents;
  Player& taker = SearchPlayerNearBall(squad, ball->position());
  taker.placeAt(restartPlace_);
  taker.face(center->position());
  if (!taker.isUser()) {
    // Made unselectable before the search for a mate, since he stands at the restart and could
    // otherwise be found as his own nearest mate.
    taker.makeUnselectable(kComputerTakerUnselectable);
    if (const Player* mate = nearestSelectable(squad, ball->position())) taker.face(mate->position());
  }
  taker.turnBy(ball->fHorizontal * kFirstAimDegrees);
  taker.SetState(takerState);

  ball->setHeld(true);
  // Standing at the ball, he is the last to have touched it.
  lastTouched = candidateToThrowIn = taker;
  // One unit ahead of him. takerIsReady turns him to this point on every call, so moving it is how
  // the user aims.
  target_throw_in_ = taker.position() + taker.object().forward();
  taker.animation().play(clip::kStand);
  restartSeconds_ = 0;
  return taker;
}

/// Keeps him at the ball until the user presses pass, or the computer has waited long enough.
bool CoreGame::takerIsReady(PlayerState takerState, float computerWaitSeconds, std::string_view caption) {
  Player& taker = *candidateToThrowIn;
  taker.face(target_throw_in_);
  taker.state = takerState;
  ball->setHeld(true);
  if (!taker.isUser()) {
    // The wait is summed from the zero that setUpTaker left: a corner is ready after more than 2.1
    // seconds, a throw-in after more than 0.1.
    restartSeconds_ += clock::frameTime();
    return restartSeconds_ > computerWaitSeconds;
  }
  passButtonHUDLabel->setKey(caption);
  // Empty, it stays out of the way until the first restart that the user takes.
  passButtonHUDLabel->object().setActive(true);
  return ball->bPassButton;
}

Vec3 CoreGame::aimStep() const {
  return object().right() * (ball->fHorizontal * kAimPerFrame);
}

void CoreGame::finishRestart() {
  candidateToThrowIn->SetState(PlayerState::MOVE_AUTOMATIC);
  state = PLAYING;
}

void CoreGame::boot(const Athlete& kicker, float liftForce) {
  // Released before the push. The kick steps check isHeld, so from here on they know that the ball
  // has gone and do not boot it again.
  ball->setHeld(false);
  ball->body().addForce(kicker.object().forward() * rng::rules().range(kLeastKickForce, kMostKickForce) +
                        kUp * liftForce);
}

// Corners

void CoreGame::startCorner() {
  decideRestartSide();
  // A keeper whose own side gets the restart takes a goal kick. If an opponent last touched a ball
  // that crossed the user's line, restartSide_ is User and matches the keeper; had one of the
  // user's players touched it, the opponents would get a corner.
  if (goalKeeper_->side() == restartSide_) {
    state = GOAL_KICK;
    return;
  }
  ++(restartSide_ == Side::User ? GameStatsScript::ownTeamCorner : GameStatsScript::otherTeamCorner);
  const Player& taker = setUpTaker(PlayerState::CORNER_KICK);
  // At his boot rather than under him on the spot, or he would kick it into himself and keep it.
  ball->placeAt(taker.ballNode());
  holdCornerLow();
  state = CORNER_CHASING;
}

void CoreGame::aimCorner() {
  holdCornerLow();
  const bool ready = takerIsReady(PlayerState::CORNER_KICK, kComputerCornerWait, "CORNER");
  if (candidateToThrowIn->isUser()) target_throw_in_ += aimStep();
  if (!ready) return;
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

void CoreGame::kickCorner() {
  holdCornerLow();
  const Animation& animation = candidateToThrowIn->animation();
  // Kicks on the first frame at or past 0.4 of the clip; the hold check bars a second kick in the
  // frames that follow.
  if (ball->isHeld() && animation.normalizedTime(clip::kPass) >= kCornerStrike)
    boot(*candidateToThrowIn, kCornerLiftForce);
  if (!animation.isPlaying(clip::kPass)) state = CORNER_DONE;
}

/// A corner is driven along the grass, and rises only once the taker has followed through.
void CoreGame::holdCornerLow() {
  ball->object().setPosition(withY(ball->position(), kCornerBallHeight));
}

// Goal kicks

void CoreGame::startGoalKick() {
  stopPlay(PlayerState::GO_ORIGIN);
  GoalKeeper& keeper = *goalKeeper_;
  // The two ends are swapped at half time, so ownEnd belongs to the user's keeper in both halves.
  const Object& spot = *(keeper.isUser() ? ownEnd : opponentEnd).saquePorteria;
  ball->setHeld(true);
  ball->placeAt(spot.position());
  keeper.object().setRotation(spot.rotation());
  keeper.placeAt(spot.position() + spot.forward() * kRunUpStart);
  keeper.state = KeeperState::GOAL_KICK;
  keeper.startNewAnimation(keeper_move::kWalk, 0);
  // If this kick goes straight out of play, the other side gets the restart.
  lastTouched = keeper;
  restartSeconds_ = 0;
  state = GOAL_KICK_RUNNING;
}

void CoreGame::runUpToGoalKick() {
  GoalKeeper& keeper = *goalKeeper_;
  // The length over the time is 2 units a second, against his forward direction. From 0.1 in front
  // of the spot he ends about 0.9 behind it after half a second, still facing the way he will
  // kick.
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
  // The time counts only while the kick is the current move; a time read from the walk must not
  // release the ball.
  if (ball->isHeld() && move.name == keeper_move::kKick && move.normalizedTime > art::moves::kGoalKickStrike &&
      move.normalizedTime < 1) {
    boot(keeper, kGoalKickLiftForce);
    SoundEffectManager::instance().playKickSound();
    keeper.stopAnimation(keeper_move::kKick);
  }
  if (keeper.isDoing(keeper_move::kKick)) return;
  keeper.state = KeeperState::GO_ORIGIN_GOALKEEPER;
  state = PLAYING;
}

// Throw-ins

void CoreGame::startThrowIn() {
  decideRestartSide();
  const Player& taker = setUpTaker(PlayerState::THROW_IN);
  ball->placeAt(withY(taker.position(), center->position().y));
  // The middle of the aiming range: with 5 here, the user can move the target's z between 3 and 7.
  target_throw_in_z_value_ = target_throw_in_.z;
  state = THROW_IN_CHASING;
}

void CoreGame::aimThrowIn() {
  candidateToThrowIn->placeAt(restartPlace_);
  const bool ready = takerIsReady(PlayerState::THROW_IN, kComputerThrowWait, "KICK IN");
  if (candidateToThrowIn->isUser()) {
    target_throw_in_.z = std::clamp(target_throw_in_.z + aimStep().z, target_throw_in_z_value_ - kWidestThrowAim,
                                    target_throw_in_z_value_ + kWidestThrowAim);
  }
  if (!ready) return;
  restartSeconds_ = 0;
  // Reading the flag also clears it, so the next ball over the touchline has to set it again.
  candidateToThrowIn->animation().play(std::exchange(sideTrigger, false) ? clip::kThrow : clip::kShoot);
  state = THROW_IN_DOING;
}

void CoreGame::throwIn() {
  ball->setHeld(false);
  const Animation& animation = candidateToThrowIn->animation();
  if (!animation.isPlaying(clip::kThrow) && !animation.isPlaying(clip::kShoot)) state = THROW_IN_DONE;
}

}  // namespace dunmarra
