/*
 * Draws the knock-out bracket from the saved cup table and counters, and leads on to the next
 * match, the loss menu or the main menu. On start it books a waiting match, then fills the bracket
 * stage by stage. Each stage reads what the one before it left: `super4` sets the semi-finalists,
 * `finalContender` picks the finalists from them, and `showWinner` picks from the finalists. The
 * message and the next button both turn on `stillIn`.
 */
#include "competitions/world_cup/knock_outs_menu.h"

#include "competitions/results_left.h"
#include "competitions/shared/teams.h"
#include "competitions/world_cup/cup_progress.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "platform/scene/scene.h"
#include "state/game_mode_manager.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using Game = GameConstants;

/// Every opening adds the places again. Only the first rows are ever read, which keeps the pairing of the first
/// opening after a match.
void appendRows(cup::Table& rows, std::span<const std::string> teams, std::span<const std::string> players) {
  // `players` must be at least as long as `teams`, as both are read at the same place.
  for (size_t place = 0; place < teams.size(); ++place) {
    rows.push_back({.name = teams[place], .PlayerName = players[place], .matchNumber = static_cast<int>(place)});
  }
}

}  // namespace

void wcKnockOutStage::onStart() {
  // A match that waited for the file is on the table before the table is shown or its next match offered.
  if (!bookWhatWaitsFor(GameConstants::GameMode::WORLDCUP) || !cup::loadtournamentTeams()) {
    // Without the tables there is nothing to draw or save, so the start ends here. The empty
    // action means that OK merely closes the message.
    MenuManager::state = MenuState::MAIN_MENU;
    replaceWith(templates::kMainMenu);
    return dialogs::tell(cup::kUnreadable, {});
  }
  // Before the first knock-out match the own team replaces whatever winner an earlier match left
  // behind.
  if (Game::wcknockoutMatch == 0) Game::winningTeamName = ownTeam();
  super4();
  // The semi-final opponent is only a first choice: `finalContender` chooses again, so it has to
  // run later.
  chooseOpponent(wcSemifinalTeam_[1]);
  if (Game::wcknockoutMatch > 0) finalContender();
  if (cup::finalPlayed()) showWinner();
  Game::wcSavetournamentStaticVariablesValue();

  showWhatComesNext();
  cup::claimOpenPrize();
}

void wcKnockOutStage::super4() {
  wcSemifinalTeam_ = cup::super4Selection(Game::wcPlayingTeams, ownTeam());
  appendRows(Game::wcSFTeams, wcSemifinalTeam_, wcSemifinalTeam_);
  for (size_t place = 0; place < semiFinalist.size(); ++place) semiFinalist[place]->show(wcSemifinalTeam_[place]);
}

void wcKnockOutStage::finalContender() {
  // The winner of the last knock-out match: after the final, that of the final.
  const std::string& lastWinner = Game::winningTeamName;
  // Place 0 or place 1 won the user's semi-final, so any winner other than the own team is put
  // down to place 1.
  const std::string& ownSide = lastWinner == ownTeam() ? wcSemifinalTeam_[0] : wcSemifinalTeam_[1];
  const std::array<std::string, 2> teams{lastWinner, wcSemifinalTeam_.back()};
  appendRows(Game::wcFinalTeams, teams, std::array{ownSide, wcSemifinalTeam_.back()});
  // Read back from the table, not from `teams`. After the final, `lastWinner` may be the other
  // finalist, but that pair lands in later rows while rows 0 and 1 still hold the true pairing.
  for (size_t place = 0; place < wcfinalTeam_.size(); ++place) wcfinalTeam_[place] = Game::wcFinalTeams[place].name;
  chooseOpponent(teams[1]);
  log::debug("asd:{}", ControllerScript::team2);
  for (size_t place = 0; place < semiFinalist.size(); ++place) {
    // Halving the place gives its finalist: places 0 and 1 lead to finalist 0, places 2 and 3 to
    // finalist 1.
    semiFinalist[place]->decide(wcSemifinalTeam_[place] == wcfinalTeam_[place / 2]);
  }
  for (size_t place = 0; place < Finalist.size(); ++place) Finalist[place]->show(wcfinalTeam_[place]);
}

void wcKnockOutStage::showWinner() {
  const bool won = cup::unbeaten();
  Finalist[0]->decide(won);
  Finalist[1]->decide(!won);
  Winner->show(wcfinalTeam_[won ? 0 : 1]);
  nextBtn->destroy();
}

void wcKnockOutStage::showWhatComesNext() {
  nextLabel->setKey(stillIn() ? "Next match" : "Continue");
  if (!stillIn()) {
    message->setKey("Knocked out");
  } else if (cup::finalPlayed()) {
    message->setKey("Champions!");
  } else if (Game::wcknockoutMatch == 0) {
    message->setKey("Semi-final against {}", {wcSemifinalTeam_[1]});
  } else {
    message->setKey("Final against {}", {wcfinalTeam_[1]});
  }
}

// Being unbeaten is not enough: the own team must also head the semi-finalists. `super4` has to
// have filled them before this is asked.
bool wcKnockOutStage::stillIn() const {
  return cup::unbeaten() && wcSemifinalTeam_.front() == ownTeam();
}

void wcKnockOutStage::nextButtonClicked() {
  if (!stillIn()) {
    scene::instantiate(templates::kWcLossMenu);
    return;
  }
  GameModeManager::setFineModeOnly(GameModeManager::GameMode::QUARTERFINAL);
  if (cup::finalPlayed()) {
    MenuManager::loadOn(MenuState::MAIN_MENU);
    return Game::wcQuitAndResetStaticVariables();
  }
  MenuManager::state = MenuState::WCKNOCKOUTS;
  // Place 1 is the opponent in both rounds, of the semi-finalists before the first knock-out match
  // and of the finalists after it.
  Game::tournamentOppenentTeam = Game::wcknockoutMatch == 0 ? wcSemifinalTeam_[1] : wcfinalTeam_[1];
  replaceWith(templates::kVersusMenu3d);
}

void wcKnockOutStage::backBtn() {
  MenuManager::state = MenuState::WORLDCUP_MENU;
  replaceWith(templates::kWcGroupStage);
}

}  // namespace dunmarra
