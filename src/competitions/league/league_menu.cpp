#include "competitions/league/league_menu.h"

#include "competitions/league/league_rules.h"
#include "competitions/shared/final_dialog.h"
#include "competitions/shared/teams.h"
#include "competitions/shared/widgets.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using Game = GameConstants;

std::string nextOpponent() {
  return standings::nextOpponent(Game::leaguaePlayingTeams, ownTeam());
}

}  // namespace

void LeaguaeLevelsMenuManager::loadleaguaeTeams() {
  Game::LoadleaguaeStaticVariablesValue();
  log::debug("enter in leaguae playing teams.   2   ");
  Game::leaguaeMatchNumber = std::clamp(Game::leaguaeMatchNumber, 0, Game::leaguaeTotalMatches - 1);
  league::Table& table = Game::leaguaePlayingTeams;
  // A stored table that no season could have brought is given up for a new draw.
  if (Game::leaguaeSave == 1 && !standings::isSound(table)) Game::leaguaeQuitAndResetStaticVariables();
  if (Game::leaguaeMatchNumber != 0 || !table.empty()) return;

  log::debug("checking leaguae sledon ");
  table = league::leaguaeRandomTeamSelection(ownTeam(), rng::rules());
}

void LeaguaeLevelsMenuManager::onStart() {
  if (stored::kLeaguePrizeDue.isOn()) {
    celebrate(MenuState::LEAGUAE_MENU);
    return closeScreen();
  }
  loadleaguaeTeams();
  standings::markPlaying(Game::leaguaePlayingTeams, Game::leaguaeMatchNumber);

  leaguaeTeamsRankingArray->show(Game::leaguaePlayingTeams, ownTeam());
  leaguaeTeamsRankingArray->nameOwnTeam(Game::getClubName());
  matchTitleLabel->setNumber(Game::leaguaeMatchNumber);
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
