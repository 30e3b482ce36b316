/*
 * Turns team numbers into codes and strengths, changes scenes behind a loading screen, words the
 * manager's advice after a match and keeps the user's settings. There are no objects here: state
 * lives in static fields, in `GameConstants` and `GameModeManager`, and in the stored values. What
 * a team number means depends on the mode, so the mode has to be set before a number is looked up.
 */
#include "state/controller_script.h"

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/sound_effect_manager.h"
#include "state/stored.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

struct Strengths {
  float defence;
  float speed;
  float attack;
  float quickness;
  float kick;
};

// By team number, whichever code the mode gives that number.
constexpr auto kOpponentStrengths = std::to_array<Strengths>({
    {80, 70, 75, 45, 64},
    {50, 50, 55, 45, 54},
    {50, 40, 85, 65, 64},
    {40, 20, 65, 70, 50},
    {45, 25, 70, 75, 55},
    {50, 30, 55, 70, 55},
    {50, 40, 45, 65, 60},
    {55, 50, 60, 60, 60},
    {85, 80, 80, 75, 80},
    {85, 75, 90, 60, 90},
    {90, 90, 90, 75, 90},
    {90, 70, 80, 60, 100},
    {82, 85, 75, 45, 70},
});

using Coarse = GameConstants::GameMode;
using Fine = GameModeManager::GameMode;

// The mode is kept in two variables, and a match in either is enough.
bool inCupOrLeague() {
  const Coarse coarse = GameConstants::mode;
  const Fine fine = GameModeManager::mode;
  return coarse == Coarse::WORLDCUP || coarse == Coarse::LEAGUE || fine == Fine::WORLDCUP || fine == Fine::LEAGUE ||
         fine == Fine::WCKNOCKOUTS;
}

bool onLadder() {
  return GameConstants::mode == Coarse::SUDDEN_DEATH || GameModeManager::mode == Fine::SUDDEN_DEATH;
}

// The scene loaders differ just in the name they pass, so whatever every change of scene needs
// belongs here.
void switchScene(std::string_view name) {
  clock::setTimeScale(1);
  scene::instantiate(templates::kLoadingMenu);
  scene::loadAsync(name);
}

// The count includes the match just lost, so it starts at 1. From the seventh loss on, the default
// answers.
std::string_view adviceAfterLosses(int lossesInARow) {
  switch (lossesInARow) {
    case 1: return "Its a first loss, lets check out team line up";
    case 2:
    case 4:
    case 5: return "Its a worry time,Substitute Player by best skilled players";
    case 3:
    case 6: return "Its been 3 defeats in a row, We have to change our strategy now";
    default: return "Train players to enhance their skills";
  }
}

}  // namespace

// Teams

std::optional<int> indexOfTeam(std::string_view code) {
  // The match is exact, so "rmd" finds nothing. `GameConstants` uses this to check the codes it
  // reads back from the store.
  const auto found = std::ranges::find(kTeamCodes, code);
  if (found == kTeamCodes.end()) return std::nullopt;
  return static_cast<int>(found - kTeamCodes.begin());
}

std::string ControllerScript::teamCode(int teamNumber) {
  constexpr int kTeams = std::ssize(kTeamCodes);
  const TeamCodes& codes = inCupOrLeague() ? internationalTeams : clubTeamName;
  // The ladder counts from 0 like the cups, yet takes its codes from the club table.
  const int firstNumber = inCupOrLeague() || onLadder() ? 0 : 1;
  // Adding `kTeams` keeps the index from going negative. Counting from 1, number 1 gives place 0,
  // and 12 gives 0 - 1 + 12 = 11, the last; 0 lands on 11 too. Counting from 0, 12 wraps to place
  // 0.
  return std::string(codes[(teamNumber % kTeams - firstNumber + kTeams) % kTeams]);
}

std::string ControllerScript::getTeamNameInt(int TeamNumber) {
  // Thirteen rows cover 12 teams counted from 0 or from 1. A number outside them leaves the last
  // opponent's strengths as they were, though its code still wraps. The strengths go with the
  // number and not the team: 1 is DTN in a cup and RMD in a club match, equally strong in both.
  if (TeamNumber >= 0 && TeamNumber < std::ssize(kOpponentStrengths)) {
    const Strengths& strengths = kOpponentStrengths[TeamNumber];
    GameConstants::ENEMY_DEFENCE_VALUE = strengths.defence;
    GameConstants::ENEMY_SPEED_VALUE = strengths.speed;
    GameConstants::ENEMY_ATTACK_VALUE = strengths.attack;
    GameConstants::ENEMY_QUICKNESS_VALUE = strengths.quickness;
    GameConstants::ENEMY_KICK_VALUE = strengths.kick;
  }
  if (TeamNumber == 1 || TeamNumber == 2 || TeamNumber == 8) log::debug("case {}", TeamNumber);
  return teamCode(TeamNumber);
}

// Scenes

void ControllerScript::LoadGamePlayScene() {
  switchScene(scenes::kNewscene);
}

void ControllerScript::LoadTrainingScene() {
  switchScene(scenes::kTrainingMatch);
}

void ControllerScript::LoadMainMenuScene() {
  switchScene(scenes::kMainMenuScene);
}

void ControllerScript::LoadLevelMenuScene() {
  switchScene(scenes::kMapScene);
}

void ControllerScript::LoadVictoryMenuScene() {
  switchScene(scenes::kVictoryScene);
}

void ControllerScript::displayTutorial() {
  // The opponent has to be set before the kits, which are chosen by its number.
  team2 = 1;
  GameModeManager::setCoarseModeOnly(GameConstants::GameMode::TUTORIAL);
  team_kits::dressBothTeams(team2);
  LoadGamePlayScene();
}

void ControllerScript::lineUpMenuCalled() {
  // The draw is ruled out first, since `winner` is read just for a decided match. A draw leaves
  // the run of losses alone, so a loss, a draw and a loss count as two in a row; a win sets it
  // back to 0.
  if (GameConstants::message == GameConstants::msg::draw) {
    GameConstants::managerAdvice = "There was a draw,please substitute players to perform better next time";
  } else if (GameConstants::winner == GameConstants::Winner::PLAYER) {
    isTeamTired = true;
    GameConstants::totalConsecutiveLoses = 0;
    GameConstants::managerAdvice = "Your team players look tired, lets substitute them";
  } else {
    isTeamTired = true;
    GameConstants::managerAdvice = adviceAfterLosses(++GameConstants::totalConsecutiveLoses);
  }
  // The header may still be there from another screen, and a second one would lie on top of it.
  if (!scene::findWithTag("Header")) scene::instantiate(templates::kHeader);
  scene::instantiate(templates::kPlayerLineUpMenu);
}

// Settings and counters

bool ControllerScript::isSoundOn() {
  return stored::kSoundOn.isOn();
}

void ControllerScript::toggleSoundOnOff(bool on) {
  stored::kSoundOn.save(on ? 1 : 0);
  if (on) {
    SoundEffectManager::instance().playMenuBackgroundSound();
  } else {
    SoundEffectManager::instance().stopMenuBackgroundSound();
  }
}

bool ControllerScript::isFacebookSharingEnabled() {
  return stored::kFacebookSharing.isOn();
}

void ControllerScript::toggleFacebookSharingOnOff(int on) {
  stored::kFacebookSharing.save(on);
}

bool ControllerScript::isPlayingFirstTime() {
  return stored::kReachedMainMenu.isOn();
}

void ControllerScript::playedFirstTime() {
  stored::kReachedMainMenu.save(1);
}

bool ControllerScript::hasUserRatedApp() {
  return stored::kAppRated.isOn();
}

void ControllerScript::userHasRatedApp() {
  stored::kAppRated.save(1);
}

// The same stored counter that `GameConstants::recordAMatchPlay` raises, unlike the wins below,
// which have one of their own.
int ControllerScript::totalNumberOfMatchesPlayed() {
  return stored::kMatchesPlayed.get();
}

int ControllerScript::totalNumberOfMatchesWon() {
  return stored::kMatchesWonByDirector.get();
}

void ControllerScript::recordAMatchWon() {
  stored::kMatchesWonByDirector.add(1);
}

int ControllerScript::getGamePlayTimeFactor() {
  const int factor = stored::kMatchLengthFactor.get();
  // The range is checked on reading, as saving takes any number. A factor outside it is not moved
  // to the nearest end: 7 gives the fallback and not 6.
  return factor >= 1 && factor <= kMostTimeFactor ? factor : stored::kMatchLengthFactor.fallback;
}

void ControllerScript::setGamePlayTimeFactor(int factor) {
  stored::kMatchLengthFactor.save(factor);
}

}  // namespace dunmarra
