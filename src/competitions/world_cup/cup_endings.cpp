#include "competitions/world_cup/cup_endings.h"

#include "competitions/shared/teams.h"
#include "frontend/dialogs/dialogs.h"
#include "platform/storage/transaction.h"
#include "state/names.h"
#include "state/result_due.h"

namespace dunmarra {
namespace {

using Game = GameConstants;

constexpr PerResult kMatchCoins{Game::coinsEarnWCMatchWin, Game::coinsEarnWCMatchDraw, Game::coinsEarnWCMatchLose};

}  // namespace

int bookCupMatch(result_due::Slot waitedIn) {
  const int coins = kMatchCoins.of(Game::winner);
  Game::addCoins(coins);
  if (Game::winner == Winner::PLAYER) Game::recordAMatchWon();
  cup::recordMatch(Game::winner);
  result_due::clear(waitedIn);
  return coins;
}

void wcEndMatchSummary::onStart() {
  const Transaction wholeResult;
  // The match stays due, to be booked once the cup reads again.
  if (!cup::loadtournamentTeams()) {
    closeScreen();
    return dialogs::tell(cup::kUnreadable, [] { MenuManager::loadOn(MenuState::MAIN_MENU); });
  }
  beforeMatch_.emplace();
  showStage();

  const bool won = Game::winner == Winner::PLAYER;
  // In the cup a draw is told as a loss, in the groups too.
  showEarned(won ? Winner::PLAYER : Winner::AI, bookCupMatch());

  offerNextMatch(won);
  if (won && cup::finalPlayed()) offerOnlyNextMatch();
}

void wcEndMatchSummary::showStage() {
  if (cup::groupStageOver()) {
    stageLabel->setKey(Game::wcknockoutMatch == 0 ? "Semi-final" : "Final");
  } else {
    showMatchNumber(Game::wcMatchNumber + 1, Game::wcTotalMatches);
  }
}

void wcEndMatchSummary::nextMatchButtonClicked() {
  if (cup::finalPlayed()) {
    celebrate(MenuState::WORLDCUP_MENU);
  } else {
    MenuManager::loadOn(MenuState::WORLDCUP_MENU);
  }
  closeScreen();
}

void wcEndMatchSummary::QuitMatchButtonClicked() {
  // The time scale is left alone: a final that was quit from the pause screen must not play on under the dialog.
  if (cup::finalPlayed()) return replaceWith(templates::kWcFinalDialog);
  nextMatchButtonClicked();
}

void wcEndMatchSummary::restartButtonClicked() {
  offerReplay(Game::coinsToRestartwcMatch, sigc::mem_fun(*this, &wcEndMatchSummary::restartMatchForCoins));
}

void wcEndMatchSummary::AlertDialogCancelButtonClicked() {
  Game::wcSavetournamentStaticVariablesValue();
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

void wcEndMatchSummary::restartMatchForCoins() {
  log::debug("onclick Event recieved in button listener");
  beforeMatch_->restore();
  ControllerScript::LoadGamePlayScene();
}

void wcFinalDialogue::onStart() {
  won_ = Game::winningTeamName == ownTeam() || Game::winningTeamName == Game::getClubName();
  award(won_, won_ ? Game::coinsToWinCup : Game::coinsToLooseCup, stored::kWorldCupPrizeDue);
}

void wcFinalDialogue::okButtonClicked() {
  // The winners stay for their celebration. After a lost final there is nothing behind the dialog.
  if (!won_) return closeButtonClicked();
  closeScreen();
}

void wcFinalDialogue::resetCompetition() {
  Game::wcQuitAndResetStaticVariables();
}

void wcLossMenuListener::okButtonClicked() {
  Game::wcQuitAndResetStaticVariables();
  leave();
}

void wcLossMenuListener::closeButtonClicked() {
  log::debug("cancel button click");
  Game::wcSavetournamentStaticVariablesValue();
  leave();
}

void wcLossMenuListener::leave() {
  MenuManager::loadOn(MenuState::CAREER_MENU);
  closeScreen();
}

}  // namespace dunmarra
