/*
 * Shows where the user stands on the ladder and leads on to the next match or to a reset.
 * `onStart` loads the progress once into `progress_`, and the step states, the message and the
 * button's action all follow from that copy.
 */
#include "competitions/ladder/ladder_menu.h"

#include "competitions/shared/final_dialog.h"
#include "competitions/shared/teams.h"
#include "frontend/dialogs/dialogs.h"
#include "state/controller_script.h"
#include "state/names.h"

namespace dunmarra {

void SuddenDeathTournamentScript::onStart() {
  progress_ = ladder::load();
  const std::string own = ownTeam();
  for (int step = 1; step <= ladder::kSteps; ++step) {
    steps[step - 1]->show(ladder::opponentAt(step, own), stateOf(step));
  }
  ownFlag->setSpriteName(own);
  // The current step is not beaten yet: at step 1 this shows 0, at the top 9 - 1 = 8.
  totalKOTeamsLabel->setNumber(progress_.step - 1);
  cup->setActive(progress_.completed());
  nextLabel->setKey(progress_.completed() || progress_.knockedOut ? "Continue" : "Next match");

  if (progress_.completed()) {
    message->setKey("Congratulations! You have knockout all the teams.");
    // Saving a completed ladder marks the prize as due, so the celebration opens from here too for
    // as long as that mark is on.
    if (stored::kLadderPrizeDue.isOn()) celebrate(MenuState::SUDDEN_DEATH_MENU);
  } else if (progress_.knockedOut) {
    message->setKey("You are knocked out of the tournament. better luck next time");
  } else {
    message->setKey("Knockout all the teams.");
  }
  // At the top the step is one past the last match, so there is no opponent to choose.
  if (!progress_.completed()) chooseOpponent(ladder::opponentAt(progress_.step, own));
}

// With step 4 to play, 1 to 3 are beaten, 4 is next or lost, and 5 to 8 are locked. At the top no
// step equals 9, so all eight are beaten.
LadderStep::State SuddenDeathTournamentScript::stateOf(int step) const {
  using enum LadderStep::State;
  if (step == progress_.step) return progress_.knockedOut ? Lost : Next;
  return step < progress_.step ? Beaten : Locked;
}

// A finished run, won or lost, has no next match, so the button offers a reset instead.
void SuddenDeathTournamentScript::nextButtonClicked() {
  const auto restart = sigc::mem_fun(*this, &SuddenDeathTournamentScript::restartSuddenDeathTournament);
  if (progress_.completed()) {
    dialogs::alert("Reset the tournament? All changes will be lost.", restart);
  } else if (progress_.knockedOut) {
    dialogs::alert("You lost the tournament. Do you want to reset current tournament?", restart);
  } else {
    log::debug("{}", ControllerScript::team2);
    replaceWith(templates::kVersusMenu3d);
  }
}

void SuddenDeathTournamentScript::backButtonClicked() {
  MenuManager::state = MenuState::MAIN_MENU;
  replaceWith(templates::kMainMenu);
}

void SuddenDeathTournamentScript::restartSuddenDeathTournament() {
  log::debug("onclick Event recieved in button listener");
  // Reset before leaving, because the career hub loads the ladder again when it starts.
  GameConstants::SuddenDeathQuitAndResetStaticVariables();
  MenuManager::loadOn(MenuState::CAREER_MENU);
}

}  // namespace dunmarra
