/*
 * Runs the league table's screen, from a result that still waits to the choice of the next match.
 * On opening, onStart settles the waiting result, leaves for the celebration if a prize is due,
 * and only then loads the league and fills the widgets. The league itself lives in static fields
 * of GameConstants.
 */
#include "competitions/league/league_menu.h"

#include "competitions/league/league_rules.h"
#include "competitions/results_left.h"
#include "competitions/shared/final_dialog.h"
#include "competitions/shared/teams.h"
#include "competitions/shared/widgets.h"
#include "frontend/dialogs/dialogs.h"
#include "state/names.h"
#include "state/saves/game_storage.h"

namespace dunmarra {
namespace {

using Game = GameConstants;

std::string nextOpponent() {
  return standings::nextOpponent(Game::leaguaePlayingTeams, ownTeam());
}

}  // namespace

bool LeaguaeLevelsMenuManager::loadleaguaeTeams() {
  Game::LoadleaguaeStaticVariablesValue();
  // Leaves before the clamp and the draw, so an unreadable save is not replaced by a new league.
  if (GameStorage::leaguaeUnreadable()) return false;
  log::debug("enter in leaguae playing teams.   2   ");
  // With nine matches the counter may run from 0 to 8, so a stored 9 becomes 8.
  Game::leaguaeMatchNumber = std::clamp(Game::leaguaeMatchNumber, 0, Game::leaguaeTotalMatches - 1);
  league::Table& table = Game::leaguaePlayingTeams;
  // A stored table that no season could have brought is given up for a new draw.
  if (Game::leaguaeSave == 1 && !standings::isSound(table)) Game::leaguaeQuitAndResetStaticVariables();
  // A league drawn but not yet begun has counter 0 and a full table, so it is kept. Only 0 with an
  // empty table leads to a draw.
  if (Game::leaguaeMatchNumber != 0 || !table.empty()) return true;

  log::debug("checking leaguae sledon ");
  table = league::leaguaeRandomTeamSelection(ownTeam(), rng::rules());
  return true;
}

void LeaguaeLevelsMenuManager::onStart() {
  // A match that waited for the file is on the table before the table is shown, its title paid or its next match
  // offered.
  const bool nothingWaits = bookWhatWaitsFor(GameConstants::GameMode::LEAGUE);
  if (stored::kLeaguePrizeDue.isOn()) {
    celebrate(MenuState::LEAGUAE_MENU);
    return closeScreen();
  }
  // A result that still waits also stops the load, through the short circuit.
  if (!nothingWaits || !loadleaguaeTeams()) {
    backButtonClicked();
    return dialogs::tell(kUnreadable, {});
  }
  standings::markPlaying(Game::leaguaePlayingTeams, Game::leaguaeMatchNumber);

  leaguaeTeamsRankingArray->show(Game::leaguaePlayingTeams, ownTeam());
  leaguaeTeamsRankingArray->nameOwnTeam(Game::getClubName());
  matchTitleLabel->setNumber(Game::leaguaeMatchNumber);
  // The cast avoids a division in whole numbers: 3 of 9 matches give 0.33, not 0.
  progressBar->setValue(static_cast<float>(Game::leaguaeMatchNumber) / Game::leaguaeTotalMatches);
  nextMatch->show({ownTeam(), nextOpponent()});
}

void LeaguaeLevelsMenuManager::nextButtonClicked() {
  Game::SaveleaguaeStaticVariablesValue();
  Game::leaguaeOppenentTeam = nextOpponent();
  chooseOpponent(Game::leaguaeOppenentTeam);
  MenuManager::state = MenuState::VERSUS_MENU;
  replaceWith(templates::kVersusMenu3d);
}

void LeaguaeLevelsMenuManager::backButtonClicked() {
  MenuManager::state = MenuState::CAREER_MENU;
  replaceWith(templates::kCareerMenu);
}

}  // namespace dunmarra
