/*
 * Runs the bracket page and the page after a tournament match. Both take the round from
 * GameModeManager, and the opponent's number passes through ControllerScript::team2: the bracket
 * sets it before the versus menu, and the match end reads it for the opponent's name. The bracket
 * moves on by replacing its template, while the match end loads the main menu scene, with the
 * wanted screen in MenuManager::state.
 */
#include "competitions/legacy/tournament/tournament_menus.h"

#include "competitions/shared/teams.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "match/play/director/game_stats_script.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

constexpr int kLastRound = GameModeManager::tournamentTotalMatches - 1;

// A round still to come shows its flag and title, but dashes for team and skill, and keeps its
// padlock.
void showRound(const TorunamentLevelsMenuManager::Round& round, int number, bool reached) {
  const std::string& team = GameModeManager::tornamentPlayingTeams.at(number);
  round.flag->setSpriteName(team);
  round.title->setKey(GameModeManager::tournamentMatchTitle(number));
  round.team->setText(reached ? team : "---");
  round.skill->setText(reached ? GameModeManager::tournamentTeamsSkillLevelPercentage(number) : "---");
  if (reached) round.lock->destroy();
}

void loadMenusAtOnce(MenuState screen) {
  clock::setTimeScale(1);
  // Set before the load, so the wanted screen is known when the scene starts.
  MenuManager::state = screen;
  scene::load(scenes::kMainMenuScene);
}

}  // namespace

// The bracket

void TorunamentLevelsMenuManager::onStart() {
  GameConstants::loadMySelectedTeam();
  // Does nothing to a bracket that is already drawn.
  GameModeManager::tournamentRandomTeamSelection();
  // Keeps the index into the rounds valid: a number past the last round shows the last one.
  const int current = std::clamp(GameModeManager::tournamentMatchNumber, 0, kLastRound);

  matchTitleLabel->setKey(GameModeManager::tournamentMatchTitle(current));
  tween::scaleFrom(matchTitleLabel->object(), {2, 2, 1}, {.seconds = 0.7F, .ease = tween::Ease::OutBounce});
  // The current round counts as reached: at number 2, rounds 0 to 2 are open and later ones stay
  // locked.
  for (int i = 0; i <= kLastRound; ++i) showRound(rounds[i], i, i <= current);

  // Changes the parent but not the local offset, so the arrow stands beside the current flag
  // without a position being worked out.
  arrowPointingCurrentMatch->setParent(&rounds[current].flag->object(), Object::Keep::LocalPlace);
  tween::scaleFrom(*arrowPointingCurrentMatch, Vec3{0.5F}, {.seconds = 0.6F, .loop = tween::Loop::Restart});
}

void TorunamentLevelsMenuManager::onDestroy() {
  log::debug("Removed From Listener");
}

void TorunamentLevelsMenuManager::nextButtonClicked() {
  ControllerScript::team2 = GameModeManager::tournamentMatchNumber;
  replaceWith(templates::kVersusMenu);
}

void TorunamentLevelsMenuManager::backButtonClicked() {
  dialogs::alert("are you sure you want to quit tournament ?",
                 sigc::mem_fun(*this, &TorunamentLevelsMenuManager::QuitTournament));
}

void TorunamentLevelsMenuManager::QuitTournament() {
  log::debug("onclick Event recieved in button listener");
  GameModeManager::tournamentQuitAndResetStaticVariables();
  replaceWith(templates::kTeamSelectMenu);
}

// The end of a round's match

void TournamentMatchEndMenuManager::onStart() {
  constexpr float kPointerDrop = 81;
  const int round = GameModeManager::tournamentMatchNumber;
  menuTitleLabel->setKey(GameModeManager::tournamentMatchTitle(round));
  log::debug("{} {}", round, GameModeManager::tournamentTotalMatches);
  // Only a win before the last round leads on. Otherwise the button is destroyed, and playing
  // again or quitting remain.
  if (round < kLastRound && isPlayerWonMatch) {
    tween::moveLocalFrom(*nextMatchPointer, {0, kPointerDrop, 0}, {.loop = tween::Loop::Restart});
  } else {
    nextMatchButton->destroy();
  }

  const std::string own = ownTeam();
  const std::string opponent = ControllerScript::getTeamNameInt(ControllerScript::team2);
  team1Label->setText(own);
  team1Sprite->setSpriteName(own);
  team2Label->setText(opponent);
  team2Sprite->setSpriteName(opponent);
  goalsLabel->setText(fmt::format("{} - {}", GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals));
}

void TournamentMatchEndMenuManager::onDestroy() {
  log::debug("Removed From Listener");
}

// Changes neither the round nor team2 before the match loads.
void TournamentMatchEndMenuManager::restartButtonClicked() {
  ControllerScript::LoadGamePlayScene();
}

void TournamentMatchEndMenuManager::nextMatchButtonClicked() {
  loadMenusAtOnce(MenuState::VERSUS_MENU);
}

void TournamentMatchEndMenuManager::quitButtonClicked() {
  // Time runs at normal speed before the dialog opens, and stays so if the player decides against
  // quitting.
  clock::setTimeScale(1);
  // The bracket reads the ladder's step here: one step short of the ladder's end, it quits without asking.
  if (GameConstants::suddenDeathTotalMatches == GameConstants::suddenDeathMatchNumber + 1) return QuitTournament();
  dialogs::alert("Are you sure you want to quit Tournament?",
                 sigc::mem_fun(*this, &TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked));
}

void TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
  log::debug("onclick Event recieved in button listener");
  QuitTournament();
}

// Shared by the confirmed quit and the one that does not ask. The bracket is reset before the
// scene changes.
void TournamentMatchEndMenuManager::QuitTournament() {
  // Its own bracket, not the ladder: that would take a paid entry and the steps won with it.
  GameModeManager::tournamentQuitAndResetStaticVariables();
  loadMenusAtOnce(MenuState::MAIN_MENU);
}

}  // namespace dunmarra
