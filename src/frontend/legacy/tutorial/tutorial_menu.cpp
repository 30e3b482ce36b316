/*
 * Leads the user through jab, cross, left upper cut and right upper cut, then a spell of practice.
 * Each step is a pair: ask shows a pad with its hint and sets state_, and the matching Performed
 * method hides them, praises and schedules the next ask. The pads' handlers are live whenever a
 * pad is shown, so state_ decides which moves count. Delays run through callAfter, and the last of
 * them puts the instruction away.
 */
#include "frontend/legacy/tutorial/tutorial_menu.h"

#include "platform/scene/scene.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using enum TutorialMenuManager::TutorialState;

constexpr float kWelcomeSeconds = 6;
constexpr float delayBetweenNextAction = 3;

}  // namespace

void TutorialMenuManager::onCreate() {
  // Hides all seven widgets, so each handle must be filled by now. With the pads hidden, no move
  // can come in during the welcome.
  for (const Handle<Object>& widget : {crossButton, leftJabButton, upperCutRightWidget, upperCutLeftWidget, closeButton,
                                       leftActionButton, rightActionButton}) {
    widget->setActive(false);
  }
  callAfter(kWelcomeSeconds, &TutorialMenuManager::startForJab);
}

void TutorialMenuManager::startForJab() {
  ask(JAB, *leftActionButton, *leftJabButton, "Tap, To Perform Jab!");
}

void TutorialMenuManager::jabPerformed() {
  // The left pad also appears for the upper cut and for practice, and a tap must not restart the
  // sequence then. While the cross is asked for, this pad is hidden, so that state needs no check.
  if (ignores(UPPER_CUT_LEFT)) return;
  // Only the text changes: the typewriter goes on from where the instruction had got to.
  instructionLabel->setKey("Great!!!");
  leftJabButton->setActive(false);
  leftActionButton->setActive(false);
  callAfter(delayBetweenNextAction, &TutorialMenuManager::startForCross);
}

void TutorialMenuManager::startForCross() {
  ask(CROSS, *rightActionButton, *crossButton, "Tap, To Perform Cross!");
}

void TutorialMenuManager::crossPerformed() {
  if (!ignores(UPPER_CUT_RIGHT)) praise(*rightActionButton, *crossButton, &TutorialMenuManager::startForUpperCutLeft);
}

void TutorialMenuManager::startForUpperCutLeft() {
  ask(UPPER_CUT_LEFT, *leftActionButton, *upperCutLeftWidget, "Swipe, To Perform Upper Cut Left!");
}

void TutorialMenuManager::upperCutLeftPerformed() {
  // A swipe during the jab step is ignored, and the pad goes on waiting for a tap.
  if (!ignores(JAB)) praise(*leftActionButton, *upperCutLeftWidget, &TutorialMenuManager::startForUpperCutRight);
}

void TutorialMenuManager::startForUpperCutRight() {
  ask(UPPER_CUT_RIGHT, *rightActionButton, *upperCutRightWidget, "Swipe, To Perform Upper Cut Right!");
}

void TutorialMenuManager::upperCutRightPerformed() {
  if (ignores(CROSS)) return;
  praise(*rightActionButton, *upperCutRightWidget, &TutorialMenuManager::endOfTutorialMessage);
  // From here every move is ignored, so the pads can return for practice without setting off
  // another step.
  state_ = FINISHED;
}

void TutorialMenuManager::endOfTutorialMessage() {
  show("Thats it for NOW !!!");
  // The pads come back without their hints.
  leftActionButton->setActive(true);
  rightActionButton->setActive(true);
  callAfter(delayBetweenNextAction, &TutorialMenuManager::displayPracticeMessage);
}

void TutorialMenuManager::displayPracticeMessage() {
  show("Do some practice and get your hands on");
  closeButton->setActive(true);
  // The practice message stays for 2 * 3 = 6 seconds.
  callAfter(2 * delayBetweenNextAction, &TutorialMenuManager::distroyInstructionPanel);
}

void TutorialMenuManager::distroyInstructionPanel() {
  // Hides the label's parent, so the bubble goes along with its text.
  instructionLabel->object().parent()->setActive(false);
}

void TutorialMenuManager::closeButtonCliced() {
  closeScreen();
  // This call and the next are static, so they do not depend on the screen that was just closed.
  GameConstants::unlockItem("Tutorial");
  ControllerScript::LoadMainMenuScene();
}

void TutorialMenuManager::settingButtonCliced() {
  scene::instantiate(templates::kSettingsMenu);
}

void TutorialMenuManager::ask(TutorialState move, Object& pad, Object& hint, std::string_view instruction) {
  state_ = move;
  pad.setActive(true);
  hint.setActive(true);
  show(instruction);
}

// Leaves state_ alone: until the next ask, the hidden pad is what keeps the move from being
// repeated.
void TutorialMenuManager::praise(Object& pad, Object& hint, Step next) {
  pad.setActive(false);
  hint.setActive(false);
  show("Great!!!");
  callAfter(delayBetweenNextAction, next);
}

void TutorialMenuManager::show(std::string_view instruction) {
  instructionLabel->setKey(instruction);
  // Makes the new text type itself out from its first letter.
  instructionLabel->object().get<ui::Typewriter>()->restart();
}

}  // namespace dunmarra
