/*
 * Passes the HUD's button presses on as flags on the ball, or as calls to the camera, the match
 * and the menus. Sprint and power presses only set a flag here; onFrame then moves the counters,
 * draws the gauges and switches sprintEnabled and powerEnabled in ControllerScript. A counter
 * holds what has been used, so 0 is a full bar and 100 an empty one. Without a CoreGame the power
 * gauge does not run, and pausing leads to the map.
 */
#include "match/ui/hud/hud_button_listener.h"

#include "art/theme/style.h"
#include "frontend/menu_manager.h"
#include "frontend/widgets/readouts.h"
#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/play/tags.h"
#include "match/ui/camera_script.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/controller_script.h"
#include "state/names.h"

namespace dunmarra {
namespace {

constexpr float kSpent = 100;

// Of a gauge, in a second
constexpr float kSprintUse = 30;
// A full sprint lasts 100 / 30, about 3.3 seconds, and takes 5 to win back.
constexpr float kSprintRecovery = 20;
// From 100 the power is back after 40 seconds, and from the 60 that it starts with after 24.
constexpr float kPowerRecovery = 2.5F;

constexpr float kSprintLow = 70;
constexpr float kSprintMiddling = 40;
constexpr float kLeastPowerRun = 11.5F;

}  // namespace

void HudButtonListener::onCreate() {
  sphere_ = scene::find<Ball>();
  coreGame_ = scene::find<CoreGame>();
}

void HudButtonListener::onStart() {
  if (!coreGame_) return;
  team1flag->setSpriteName(ownCrest());
  team2flag->setSpriteName(ControllerScript::getTeamNameInt(ControllerScript::team2));
}

void HudButtonListener::passButtonPressed() {
  sphere_->pressiPhonePassButton = true;
}

void HudButtonListener::passButtonReleased() {
  sphere_->pressiPhonePassButton = false;
  passReleased.emit();
}

void HudButtonListener::kickButtonPressed() {
  sphere_->pressiPhoneShootButton = true;
}

void HudButtonListener::kickButtonReleased() {
  sphere_->pressiPhoneShootButton = false;
  // Nothing in this class clears this flag, so it outlasts the release.
  sphere_->pressiPhoneShootButtonEnded = true;
}

void HudButtonListener::sprintButtonPressed() {
  const Handle<Player>& runner = sphere_->controlPlayer;
  // A press while the gauge recovers, or while the player is not running, is dropped and not
  // remembered.
  if (runner && runner->animation().isPlaying(clip::kRun) && sprintCounter <= 0) isSprintButtonPressed = true;
}

void HudButtonListener::sprintButtonReleased() {
  if (sprintCounter > 0) sprintReleased.emit();
  // Recovery starts from what was used: after 60 it takes 3 seconds, and until then a new press is
  // refused.
  isSprintButtonPressed = false;
}

void HudButtonListener::powerButtonPressed() {
  if (powerCounter <= 0) isPowerButtonPressed = true;
}

void HudButtonListener::cameraButtonClicked() {
  using enum Camera_Script::Camera_State;
  scene::find<Camera_Script>()->changeCamera();
  const auto view = Camera_Script::state;
  // The label keeps the number of the view before, and no signal goes out.
  if (view == BACK_VIEW) return;
  showViewNumber();
  if (view == NEAR) nearViewChosen.emit();
  log::debug("{}", view == NEAR ? "NEAR" : view == FAR ? "FAR" : "NORMAL");
}

void HudButtonListener::showViewNumber() {
  using enum Camera_Script::Camera_State;
  cameraStateLabel->setNumber(Camera_Script::state == NEAR ? 3 : Camera_Script::state == FAR ? 2 : 1);
}

void HudButtonListener::pauseButtonClicked() {
  // With time stopped, a press neither opens a menu nor leaves for the map.
  if (clock::timeScale() <= 0) return;
  if (!coreGame_) return MenuManager::loadMap();
  if (!coreGame_->isBreak()) scene::instantiate(templates::kPauseMenu);
}

void HudButtonListener::skipCelebrationState() {
  coreGame_->skipCelebration();
}

void HudButtonListener::showNotificationLabelForText(std::string_view text, float seconds) {
  Object& label = notificationLabel->object();
  notificationLabel->setKey(text);
  label.setActive(true);
  label.setLocalScale({0, 0, 0});
  // The growth takes the whole of `seconds`, and the hiding is set for the same span, so the text
  // is still growing for as long as it is shown.
  tween::scaleTo(label, {1, 1, 1}, {.seconds = seconds, .ignoreTimeScale = true});
  callAfter(seconds, &HudButtonListener::hideNotificationLabel);
}

void HudButtonListener::hideNotificationLabel() {
  notificationLabel->object().setActive(false);
}

void HudButtonListener::onFrame() {
  runSprintGauge();
  if (coreGame_) runPowerGauge();
}

void HudButtonListener::runSprintGauge() {
  if (sprintCounter <= kSpent && isSprintButtonPressed) {
    sprintCounter += kSprintUse * clock::frameTime();
    ControllerScript::sprintEnabled = true;
  }
  // Stands between use and recovery, so that sprinting ends in the very frame that empties the
  // gauge. At 60 frames a second, 99.8 rises to 100.3, the flag drops, and the recovery below
  // brings it to about 99.97 and switches sprintEnabled off.
  if (sprintCounter >= kSpent) isSprintButtonPressed = false;
  if (sprintCounter > 0 && !isSprintButtonPressed) {
    sprintCounter -= kSprintRecovery * clock::frameTime();
    ControllerScript::sprintEnabled = false;
  }

  sprintBar->setFillAmount(1 - sprintCounter / kSpent);
  // Recovery overshoots to just under 0 and rests there, which still counts as ready. The bar
  // keeps its last colour.
  if (sprintCounter < 0) return;
  sprintBar->color = sprintCounter > kSprintLow        ? theme::kRed
                     : sprintCounter > kSprintMiddling ? theme::kGold
                                                       : theme::kLime;
}

void HudButtonListener::runPowerGauge() {
  if (!isPowerButtonPressed && powerCounter > 0) {
    powerCounter -= kPowerRecovery * clock::frameTime();
    ControllerScript::powerEnabled = false;
  }
  powerSlider->setValue(1 - powerCounter / kSpent);

  const Player* carrier = sphere_->carrier();
  // Offered only with the gauge recovered, in open play, and to a user's carrier far enough from
  // his goalPosition. The carrier is tested for null before he is asked anything.
  powerButton->setActive(powerCounter <= 0 && coreGame_->isPlaying() && carrier && carrier->isUser() &&
                         carrier->distanceTo(carrier->goalPosition->position()) > kLeastPowerRun);
  // Must come before the spending below: a press made while the ball is loose or the opponent's is
  // cancelled here, and so costs nothing.
  if (!sphere_->owner || sphere_->ownedBy(tags::kOpponentPlayer)) {
    endPowerRun();
    sphere_->setTouchable(true);
    ControllerScript::powerEnabled = false;
  }

  if (powerCounter <= kSpent && isPowerButtonPressed) {
    // The whole gauge goes at once, and is set back to 100 in each frame of the run, so recovery
    // starts only when the flag has dropped.
    powerCounter = kSpent;
    ControllerScript::powerEnabled = true;
  }
}

// Drops only the flag. The next pass of runPowerGauge starts the recovery and switches
// powerEnabled off.
void HudButtonListener::endPowerRun() {
  isPowerButtonPressed = false;
}

}  // namespace dunmarra
