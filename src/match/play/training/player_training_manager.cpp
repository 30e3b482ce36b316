/*
 * Leads the user through the training: collect the ball, pass, shoot, sprint, then practise freely
 * until the map loads. Each lesson shows its text and button and waits for a signal from the HUD
 * or the goal line, which counts only in the matching state. Completion sets a flag and schedules
 * the next step with callAfter. Meanwhile onFrame watches possession: a ball lost for over two
 * seconds leads back to collecting it, and the flags choose the lesson to resume.
 */
#include "match/play/training/player_training_manager.h"

#include "frontend/menu_manager.h"
#include "match/play/director/core_training.h"
#include "match/ui/hud/hud_button_listener.h"
#include "platform/scene/scene.h"
#include "state/map_progress.h"

namespace dunmarra {
namespace {

using Self = PlayerTrainingManager;
using enum Self::TutorialState;

/// The first level of the career map.
constexpr int kTrainingLevel = 1;

constexpr std::string_view kPraise = "Great!!!";

// In seconds
constexpr float kPause = 1;
constexpr float kShortPause = 0.5F;
constexpr float kPassFlight = 2;
// If this were shorter than kPassFlight, a slow pass would turn the state to NO_OWNER before
// checkForSuccessfulPass could count it.
constexpr float kBallLost = 2;
constexpr float kFreePractice = 10;

/// This near to the area, the arrow has done its job.
constexpr float kAtArea = 0.5F;

void complete(const Self::Lesson& lesson) {
  lesson.tick->setActive(true);
  lesson.pointer->setActive(false);
  lesson.button->setActive(false);
}

}  // namespace

void PlayerTrainingManager::onCreate() {
  // A second instance leaves before it connects to any signal, so it never answers one.
  if (tInstance) {
    log::debug("DESTROY");
    setEnabled(false);
    return object().destroy();
  }
  tInstance = this;
  ball_ = scene::find<Ball>();
  scene::find<CoreTraining>()->goalLineCrossed.connect(sigc::mem_fun(*this, &Self::ShootCompleted));
  HudButtonListener& hud = *scene::find<HudButtonListener>();
  hud.passReleased.connect(sigc::mem_fun(*this, &Self::passReleased));
  hud.sprintReleased.connect(sigc::mem_fun(*this, &Self::SprintCompleted));
  hud.nearViewChosen.connect(sigc::mem_fun(*this, &Self::cameraChanged));
}

void PlayerTrainingManager::onStart() {
  message->setKey("Let's start training.");
  for (const Handle<Object>& hidden :
       {arrow, shootArrow, goalPointer, pass.button, shoot.button, sprint.button, cameraButton}) {
    hidden->setActive(false);
  }
  callAfter(kPause, &Self::callCollectBall);
}

void PlayerTrainingManager::onFrame() {
  watchPossession();
  if (state == SHOOT && ball_->owner) {
    // The difference shrinks as the carrier comes towards -z. With the cube at z = -30, the arrow
    // shows at -29 (1 >= 0.5) and is hidden at -29.8 (0.2).
    shootArrow->setActive(ball_->owner->position().z - goalCube->position().z >= kAtArea);
  }
}

void PlayerTrainingManager::watchPossession() {
  if (ball_->owner) {
    timeWithoutBall_ = 0;
    if (state == NO_OWNER) collectedBall();
    return;
  }
  timeWithoutBall_ += clock::frameTime();
  // The flag is touched only once the limit has passed. The exchange then sets it and yields the
  // old value, so callCollectBall runs once for a loss and not every frame, until collectedBall
  // clears the flag.
  if (timeWithoutBall_ > kBallLost && !std::exchange(movementFlag_, true)) callCollectBall();
}

void PlayerTrainingManager::instruct(TutorialState next, std::string_view text) {
  state = next;
  message->setKey(text);
}

void PlayerTrainingManager::praise(float seconds, void (Self::*next)()) {
  message->setKey(kPraise);
  callAfter(seconds, next);
}

// The steps, in their order

void PlayerTrainingManager::callCollectBall() {
  // In this state the signals of an interrupted lesson no longer count.
  instruct(NO_OWNER, "Control your player with joystick");
  arrow->setActive(true);
  shootArrow->setActive(false);
}

void PlayerTrainingManager::collectedBall() {
  instruct(OWNER, kPraise);
  arrow->setActive(false);
  ballPointer->setActive(false);
  stickPointer->setActive(false);
  movementFlag_ = false;
  // The steps are done in order, so the flags stand for how far he has come.
  void (Self::*next)() = &Self::tutorialCompleted;
  // At most one of these tests holds. With the pass done but not the shot or the sprint, it is the
  // second, so a ball lost while shooting leads back to callShoot.
  if (!passFlag_ && !shootFlag_ && !sprintFlag_) next = &Self::callPass;
  if (passFlag_ && !shootFlag_ && !sprintFlag_) next = &Self::callShoot;
  if (passFlag_ && shootFlag_ && !sprintFlag_) next = &Self::callSprint;
  if (passFlag_ && shootFlag_ && sprintFlag_) next = &Self::callCamera;
  callAfter(kPause, next);
}

void PlayerTrainingManager::callPass() {
  instruct(PASS, "Give pass to other player");
  pass.button->setActive(true);
}

void PlayerTrainingManager::passReleased() {
  callAfter(kPassFlight, &Self::checkForSuccessfulPass);
}

void PlayerTrainingManager::checkForSuccessfulPass() {
  // The pass is judged only by whether the ball has an owner when its two seconds are up.
  if (state == PASS && ball_->owner) PassCompleted();
}

void PlayerTrainingManager::PassCompleted() {
  state = PASS_PERFORMED;
  passFlag_ = true;
  complete(pass);
  praise(kPause, &Self::callShoot);
}

void PlayerTrainingManager::callShoot() {
  state = SHOOT;
  // The one message that is not translated.
  message->setText("Go inside Defensive End (DE) & shoot the ball");
  for (const Handle<Object>& shown : {shootArrow, goalPointer, shoot.button}) shown->setActive(true);
}

/// A miss will do, as long as it crosses the line.
void PlayerTrainingManager::ShootCompleted() {
  if (state != SHOOT) return;
  // Leaving SHOOT at once keeps a second crossing during the praise from counting again.
  state = SHOOT_PERFORMED;
  shootFlag_ = true;
  complete(shoot);
  goalPointer->setActive(false);
  shootArrow->setActive(false);
  praise(kPause, &Self::callSprint);
}

void PlayerTrainingManager::callSprint() {
  instruct(SPRINT, "Press sprint button while running");
  sprint.button->setActive(true);
}

void PlayerTrainingManager::SprintCompleted() {
  if (state != SPRINT) return;
  sprintFlag_ = true;
  complete(sprint);
  praise(kShortPause, &Self::tutorialCompleted);
}

/// Only for one who loses the ball in the free practice at the end.
void PlayerTrainingManager::callCamera() {
  instruct(CAMERA, "Press camera button to view two other camera angles.");
  cameraButton->setActive(true);
}

void PlayerTrainingManager::cameraChanged() {
  if (state != CAMERA) return;
  cameraFlag_ = true;
  praise(kShortPause, &Self::tutorialCompleted);
}

void PlayerTrainingManager::tutorialCompleted() {
  instruct(FINISHED, "Do more practice and be the best footfaller");
  for (const Handle<Object>& shown : {exitButton, pass.button, shoot.button, sprint.button, cameraButton}) {
    shown->setActive(true);
  }
  // Recorded as the free practice begins, so it does not wait for the map to load.
  map_progress::completeLevel(kTrainingLevel, map_progress::kMostStars);
  callAfter(kFreePractice, &Self::goToMapMenu);
}

// Leaving

void PlayerTrainingManager::goToMapMenu() {
  MenuManager::loadMap();
}

void PlayerTrainingManager::exitButtonClicked() {
  // Completes the level with one star, whatever step he has reached.
  map_progress::completeLevel(kTrainingLevel, 1);
  goToMapMenu();
}

}  // namespace dunmarra
