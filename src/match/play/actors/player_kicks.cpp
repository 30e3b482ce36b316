/*
 * Takes a kick from decision to flight in two steps: a start function sets the player's state, and
 * the matching `_event` function later lets go of the ball. He can lose the ball in between, so
 * the pass, shot and tackle events first check that he still owns it. Most releases end in
 * `kickForward`, which sends the ball the way he faces, so he has to be turned before that call.
 * `barPosition_` holds the charge that the user's shots and throws use up. A pass also names a
 * receiver, whom `activePlayerToMove` then steers to the ball.
 */
#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/play/actors/player.h"
#include "match/play/actors/shot_bar.h"
#include "match/play/director/core_game.h"
#include "match/play/director/game_stats_script.h"
#include "platform/audio/audio.h"
#include "platform/math/random.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using enum Player::Player_State;

// Speeds and lifts are in units a second.

constexpr float kCapsuleResetSeconds = 0.5F;
constexpr float kLeastLift = 4;

// Passes
constexpr float kPassPowerPerUnit = 2.5F;
constexpr float kLeastPassPower = 10;
constexpr float kMostPassPower = 30;
constexpr float kPassSpeedPerPower = 1 / 1.5F;
constexpr float kPassLiftPerPower = 0.1F;
constexpr float kBlindPassSpeed = 10;
constexpr float kBlindPassLift = 3;
constexpr float kSteeringSeconds = 1.5F;

// Shots
constexpr int kBarForTrail = 30;
constexpr int kBarForPowerSound = 50;
constexpr float kTrailSeconds = 3;
constexpr float kShotLiftPerSpeed = 0.2F;
constexpr int kLeastPowerShotLift = 4;
constexpr int kMostPowerShotLift = 7;
constexpr float kShotScatterDegrees = 5;

// Throws
constexpr float kSlowestUserThrow = 15;
constexpr float kFastestUserThrow = 45;
constexpr float kThrowLiftPerSpeed = 0.5F;

// Tackles, as impulses
constexpr float kPokeForward = 25;
constexpr float kPokeUp = 20;

// The upper bound of a whole-number `range` is not drawn itself, hence the added 1: `drawWhole(20,
// 27)` can return 27.
float drawWhole(int lowest, int highest) {
  return static_cast<float>(rng::rules().range(lowest, highest + 1));
}

float drawLift(float highest) {
  return rng::rules().range(kLeastLift, highest);
}

// With a strength of 80, a full bar of 72 gives 8 * 72 / 20 = 28.8. An empty bar gives 0, which
// `throwAsUser` raises to its lower limit of 15.
float throwSpeed(float strength, float effort) {
  return strength / 10 * effort / 20;
}

}  // namespace

// Starting a kick

void Player::startPass(float unselectableSeconds) {
  UpdateGameStatsPassValues();
  animation_->play(clip::kPass);
  makeUnselectable(unselectableSeconds);
  state = PASSING;
}

// Plays no clip itself. The callers start theirs first, and `shootAsUser` later tells a plain shot
// from a power shot by whether `kShoot` is playing.
void Player::startShot(float unselectableSeconds) {
  UpdateGameStatsAttackValues();
  makeUnselectable(unselectableSeconds);
  state = SHOOTING;
}

void Player::startTackle() {
  SoundEffectManager::instance().playSkitSound();
  animation_->play(clip::kTackle);
  state = TACKLE;
}

void Player::UpdateGameStatsPassValues() const {
  ++(isUser() ? GameStatsScript::ownTeamPasses : GameStatsScript::otherTeamPasses);
}

void Player::UpdateGameStatsAttackValues() const {
  ++(isUser() ? GameStatsScript::ownTeamAttacks : GameStatsScript::otherTeamAttacks);
}

// Passes

void Player::_eventPass() {
  // Set before the ownership check, so that his capsule is seen to even when the pass comes to
  // nothing.
  callAfter(kCapsuleResetSeconds, &Player::resetColliders);
  if (!ownsBall()) return;
  if (coreGame_) playPassSound();
  ball_->owner = nullptr;
  ball_->passingDest = chooseReceiver();
  if (ball_->passingDest) {
    passTo(*ball_->passingDest);
  } else {
    kickForward(kBlindPassSpeed, kBlindPassLift);
  }
}

/// The team-mate who is most nearly straight ahead, however far away.
Player* Player::chooseReceiver() const {
  // A team-mate has to beat the best angle outright, so of two at the same angle the earlier in
  // the squad is chosen. Null means that nobody suitable is in front, and `_eventPass` then kicks
  // blindly ahead.
  Player* best = nullptr;
  float bestAngle = 180;
  for (const Handle<Player>& mate : teamMates()) {
    if (!isInFront(mate->position())) continue;
    const float angle = angleBetween(object().forward(), mate->position() - position());
    if (angle >= bestAngle) continue;
    best = mate.get();
    bestAngle = angle;
  }
  return best;
}

// Serves both sides, so a computer player's pass also makes its receiver the ball's `inputPlayer`.
void Player::passTo(Player& receiver) {
  face(receiver.position());
  receiver.state = WAITING_FOR_PASS;
  activePlayer_ = receiver;
  ball_->inputPlayer = receiver;

  const Vec3 way = receiver.position() - ball_->position();
  // Power follows the distance between two stops: 4 units or less give 10, 12 or more give 30. At
  // 8 units it is 20, so the ball leaves at about 13.3 with a lift of 2.
  const float power = std::clamp(kPassPowerPerUnit * glm::length(way), kLeastPassPower, kMostPassPower);
  ball_->kick(withY(normalized(way) * (power * kPassSpeedPerPower), power * kPassLiftPerPower));
}

// Call it only while `activePlayer_` is set. Each call turns him to where the ball is now, so he
// follows it as it rolls, until he owns it or more than 1.5 seconds have added up.
void Player::activePlayerToMove() {
  activePlayer_->SetState(PICK_BALL);
  activePlayer_->face(ball_->position());
  timeSpan_ += clock::frameTime();
  if (timeSpan_ > kSteeringSeconds || activePlayer_->ownsBall()) forgetPass();
}

void Player::forgetPass() {
  activePlayer_ = nullptr;
  // The time is cleared with the receiver, or the next one would be steered for less than his 1.5
  // seconds.
  timeSpan_ = 0;
}

// Shots

void Player::_eventShoot() {
  callAfter(kCapsuleResetSeconds, &Player::resetColliders);
  if (!ownsBall()) {
    // He lost the ball during the wind-up. Without this, the old charge would carry over into his
    // next kick.
    barPosition_ = 0;
    return;
  }
  ball_->owner = nullptr;
  // A charged bar leaves a trail on either side. Only the user's shot uses it up: a computer player charges one only
  // while his side's pass has put him under the stick.
  if (barPosition_ > kBarForTrail) {
    ball_->showTrail(true);
    callAfter(kTrailSeconds, &Player::trailOff);
  }
  if (isUser()) {
    shootAsUser();
    // Cleared last, since `shootAsUser` reads the bar for both the sound and the speed.
    barPosition_ = 0;
  } else {
    shootAsComputer();
  }
}

void Player::shootAsUser() {
  if (barPosition_ > kBarForPowerSound) {
    SoundEffectManager::instance().playPowerKickSound();
  } else {
    playKickSound();
  }

  const auto speed = static_cast<float>(shot_bar::shotSpeed(barPosition_));
  // The clip that is playing decides the lift. A plain shot's depends on its speed: a full bar
  // gives 33, so the lift is drawn between 4 and 6.6. A power shot gets a whole number from 4 to 7
  // whatever its speed.
  if (isPlaying(clip::kShoot)) return kickForward(speed, drawLift(speed * kShotLiftPerSpeed));
  log::debug("power shoot");
  kickForward(speed, drawWhole(kLeastPowerShotLift, kMostPowerShotLift));
}

void Player::shootAsComputer() {
  playKickSound();
  const float effort = drawWhole(35, 79);
  // With an attack value of 80, the speed lies between 8 * 35 / 27, about 10.4, and 8 * 79 / 20 =
  // 31.6.
  const float speed = GameConstants::ENEMY_ATTACK_VALUE / 10 * effort / drawWhole(20, 27);
  scatterShot();
  kickForward(speed, drawLift(speed * kShotLiftPerSpeed));
}

// Turns the player, not the ball, so it has to come before the kick to have an effect on the shot.
void Player::scatterShot() {
  turnBy(rng::rules().range(-kShotScatterDegrees, kShotScatterDegrees));
}

void Player::trailOff() {
  ball_->showTrail(false);
}

// Throw-ins

void Player::_eventThrow() {
  // Half a second later this also undoes the halved capsule of `throwAsComputer`, unless another
  // player owns the ball by then.
  callAfter(kCapsuleResetSeconds, &Player::resetColliders);
  coreGame_->ballTransformToHand = false;
  ball_->owner = nullptr;
  if (isUser()) {
    throwAsUser();
  } else {
    throwAsComputer();
  }
}

void Player::throwAsUser() {
  const float strength = GameConstants::PLAYER_ATTACK_VALUE;
  log::debug("GameConstants.PLAYER_ATTACK_VALUE :{}", strength);
  // Reads the bar and empties it in one step, so that the charge does not count again in a later
  // kick.
  const auto effort = static_cast<float>(std::exchange(barPosition_, 0));
  const float speed = std::clamp(throwSpeed(strength, effort), kSlowestUserThrow, kFastestUserThrow);
  kickForward(speed, drawLift(speed * kThrowLiftPerSpeed));
}

void Player::throwAsComputer() {
  const float speed = throwSpeed(GameConstants::ENEMY_ATTACK_VALUE, drawWhole(30, 71));
  // The ball goes the way he faces, so this turn is what sends it into the pitch.
  face(coreGame_->center->position());
  // So that the ball clears his own head.
  capsule_->setHeight(originalCapsuleHeight_ / 2);
  kickForward(speed, drawLift(speed * kThrowLiftPerSpeed));
}

// Tackles

void Player::_eventTackle() {
  // A tackle pokes the ball away only if he owns it by now. The impulse adds to whatever motion
  // the ball already has.
  if (!ownsBall()) return;
  ball_->owner = nullptr;
  ball_->body().addImpulse(object().forward() * kPokeForward + kUp * kPokeUp);
}

// What all kicks share

void Player::kickForward(float speed, float lift) {
  ball_->kick(withY(object().forward() * speed, lift));
}

void Player::playSound(std::string_view sound) {
  // While his audio source is busy, a new sound is dropped, not queued.
  if (ControllerScript::isSoundOn() && !audio_->isPlaying()) audio_->playOneShot(sound);
}

void Player::restoreCapsule() {
  capsule_->setHeight(originalCapsuleHeight_);
}

void Player::resetColliders() {
  // If somebody else owns the ball, the capsule stays as it is; `press` restores it when he next
  // goes after the ball.
  if (!ball_->owner || ownsBall()) restoreCapsule();
}

}  // namespace dunmarra
