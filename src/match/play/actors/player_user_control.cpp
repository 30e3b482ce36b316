#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/play/actors/player.h"
#include "match/play/actors/shot_bar.h"
#include "match/play/director/core_game.h"
#include "match/play/tags.h"
#include "match/ui/hud/hud_button_listener.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"

namespace dunmarra {
namespace {

using enum Player::Player_State;

/// Within this distance of a loose ball, any push of the stick goes for it.
constexpr float kLooseBallReach = 3;
constexpr float kPowerShotDistance = 16;
constexpr float kUnselectableAfterKickSeconds = 2;

// Factors of his speed
constexpr float kRunFactor = 1.5F;
constexpr float kSprintFactor = 2.3F;
constexpr float kLooseBallFactor = 2;
constexpr float kPowerRunFactor = 5;

}  // namespace

void Player::followInput() {
  if (ball_->inputPlayer != this) {
    state = MOVE_AUTOMATIC;
    return;
  }

  if (!ball_->stickMoved()) {
    standStill();
  } else if (!ball_->owner && distanceTo(ball_->position()) < kLooseBallReach) {
    chaseLooseBall();
  } else {
    followStick();
  }

  if (ball_->bPassButton) {
    ball_->pressiPhonePassButton = false;
    if (ownsBall()) {
      ball_->timeShootButtonPressed = 0;
      startPass(kUnselectableAfterKickSeconds);
    } else {
      startTackle();
    }
  }
  if (!ownsBall()) ball_->pressiPhoneShootButtonEnded = false;
  if (ball_->pressiPhoneShootButtonEnded && ball_->playerPressing == this) startUserShot();
}

void Player::standStill() {
  // He is ready to dash off.
  gainMomentum();
  if (ControllerScript::powerEnabled && ownsBall()) {
    playerPower();
  } else {
    playRestAnimation();
  }
}

void Player::chaseLooseBall() {
  animation_->crossFade(runningClip());
  face(ball_->position());
  moveForward(playerAttackSpeed * kLooseBallFactor);
}

void Player::followStick() {
  ball_->controlPlayer = this;
  gainMomentum();
  if (!ControllerScript::powerEnabled) {
    TurnControlPlayer(position() + director_->stickDirection());
  } else if (ownsBall()) {
    playerPower();
  }
  SelectWalkOrPlay();
  const bool sprinting = ownsBall() && ControllerScript::sprintEnabled;
  playerAttackSpeed = playerRunningSpeed_ * (sprinting ? kSprintFactor : kRunFactor);
  moveForward(playerAttackSpeed * currentAcceleration);
}

/// Runs at the goal with a ball that nobody can touch, holding the kick button down, and lets it go within range.
void Player::playerPower() {
  const Vec3 goal = goalPosition->position();
  TurnControlPlayer(goal);
  const bool inRange = distanceTo(goal) < kPowerShotDistance;
  ball_->setTouchable(inRange);
  if (inRange) return hud_->kickButtonReleased();

  moveForward(playerAttackSpeed * currentAcceleration * kPowerRunFactor);
  SelectWalkOrPlay();
  hud_->kickButtonPressed();
}

void Player::startUserShot() {
  ball_->pressiPhoneShootButtonEnded = false;
  animation_->crossFade(hud_->isPowerButtonPressed ? clip::kPowerShoot : clip::kShoot);
  hud_->isPowerButtonPressed = false;
  if (coreGame_) assistShot();
  startShot(kUnselectableAfterKickSeconds);
}

/// Every second shot is aimed for the user; every third once he has scored, and so on.
void Player::assistShot() {
  if (++coreGame_->goalAttempts < coreGame_->score_local + 2) {
    scatterShot();
  } else {
    face(scene::findWithTag(tags::kOpponentGoal)->position());
    coreGame_->goalAttempts = 0;
  }
}

void Player::onOverlay() {
  const bool charging = ball_->bShootButton && ball_->timeShootButtonPressed > 0;
  if (!charging || !ownsBall() || ball_->inputPlayer != this || !coreGame_ || coreGame_->sideTrigger) return;
  shot_bar::draw(headBone_.position(), barPosition_);
  barPosition_ = shot_bar::lengthAfter(ball_->timeShootButtonPressed);
}

}  // namespace dunmarra
