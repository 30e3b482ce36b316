/*
 * Books a finished ladder match and drives the two screens that can follow it, the match end and
 * the final dialog. The match end keeps the progress from before the booking, so that a replay can
 * put it back.
 */
#include "competitions/ladder/ladder_endings.h"

#include "platform/storage/transaction.h"
#include "state/result_due.h"

namespace dunmarra {

using Game = GameConstants;

// Only a win pays. A draw ends the run just as a defeat does, because `after` counts whatever is
// not a win as a knock-out.
ladder::Progress bookLadderMatch(const ladder::Progress& before) {
  if (Game::winner == Winner::PLAYER) {
    Game::addCoins(Game::coinsToWinSuddenDeathMatch);
    Game::recordAMatchWon();
    log::debug("KO Match Number: {}", before.step);
    log::debug("Win Bonus: {}", Game::coinsToWinSuddenDeathMatch);
  }
  const ladder::Progress progress = before.after(Game::winner);
  ladder::save(progress);
  result_due::clear();
  return progress;
}

void TournamentPostMatchSummary::onStart() {
  // Held until the method returns, so that it spans the coins, the new step and the clearing of
  // the due result.
  const Transaction wholeResult;
  beforeMatch_ = ladder::load();
  showMatchNumber(beforeMatch_.step, ladder::kSteps);

  const bool won = Game::winner == Winner::PLAYER;
  const ladder::Progress progress = bookLadderMatch(beforeMatch_);
  showEarned(Game::winner, won ? Game::coinsToWinSuddenDeathMatch : 0);

  offerNextMatch(Game::winner != Winner::AI);
  if (won && progress.completed()) {
    log::debug("//////////////-condition true");
    offerOnlyNextMatch();
  }
}

void TournamentPostMatchSummary::nextMatchButtonClicked() {
  log::debug(" winner {}", static_cast<int>(Game::winner));
  // Loaded afresh, since `beforeMatch_` still holds the state from before the booking.
  if (ladder::load().completed()) {
    celebrate(MenuState::SUDDEN_DEATH_MENU);
  } else {
    MenuManager::loadOn(MenuState::SUDDEN_DEATH_MENU);
  }
  closeScreen();
}

void TournamentPostMatchSummary::restartButtonClicked() {
  offerReplay(Game::coinsToRestartSuddenDeathMatch,
              sigc::mem_fun(*this, &TournamentPostMatchSummary::restartMatchForCoins));
}

void TournamentPostMatchSummary::restartMatchForCoins() {
  log::debug("onclick Event recieved in button listener");
  log::debug("2: {}", Game::getCoins());
  // Undoes the booked step and knock-out. After a defeat at step 3 the ladder was saved as step 3,
  // knocked out; this makes it step 3, still running, so the same match can be played again.
  ladder::save(beforeMatch_);
  ControllerScript::LoadGamePlayScene();
}

void koFinalDialogueListener::onStart() {
  const bool won = Game::isSuddenMatchWinner == 1;
  award(won, won ? Game::coinsToWinSuddenDeathTournament : 0, stored::kLadderPrizeDue);
}

void koFinalDialogueListener::okButtonClicked() {
  resetCompetition();
  MenuManager::state = MenuState::MAIN_MENU;
  closeScreen();
}

void koFinalDialogueListener::resetCompetition() {
  Game::SuddenDeathQuitAndResetStaticVariables();
}

}  // namespace dunmarra
