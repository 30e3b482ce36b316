#include "frontend/versus/versus_menu.h"

#include <utility>

#include "ads/ads.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "frontend/player/items_price_menu.h"
#include "frontend/widgets/readouts.h"
#include "platform/math/random.h"
#include "platform/scene/tween.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/stored.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

using Mode = GameConstants::GameMode;

constexpr int kTeams = std::ssize(kTeamCodes);
constexpr int kQuickMatchOpponents = 8;
constexpr float kWeakTeamUpTo = 0.6F;
constexpr float kHandSeconds = 3;
/// Of play, at time factor 1.
constexpr int kLongestMatchSeconds = 540;

bool inCompetition() {
  const Mode mode = GameConstants::mode;
  return mode == Mode::SUDDEN_DEATH || mode == Mode::WORLDCUP || mode == Mode::LEAGUE;
}

/// 0 to 1.
float opponentStrength() {
  return (GameConstants::ENEMY_SPEED_VALUE + GameConstants::ENEMY_ATTACK_VALUE + GameConstants::ENEMY_QUICKNESS_VALUE +
          GameConstants::ENEMY_KICK_VALUE) /
         400;
}

/// One step round the numbers from 1 to `count`.
int cycled(int number, int step, int count) {
  return (number - 1 + step + count) % count + 1;
}

}  // namespace

void SelectEnemyPlayerScript::onCreate() {
  const bool returning = std::exchange(MenuManager::state, MenuState::VERSUS_MENU) == MenuState::VERSUS_MENU;
  // Or a later visit to the customization screen would end here too, with no match set up.
  MenuManager::subState = SubMenuState::MAIN_MENU;
  buyButtonWidget->setActive(false);
  PlayerChangeButtons->setActive(GameConstants::mode == Mode::QUICK_MATCH);
  // The panel leads to the choice of team, which would end the competition that this match belongs to.
  myPlayerPanel->setActive(!inCompetition());

  showOwnTeam();
  chooseFirstOpponent(returning);
  InstantiateEnemy();
  showTimeFactor();
}

void SelectEnemyPlayerScript::onStart() {
  SetTeamUniform();
  callAfter(kHandSeconds, &SelectEnemyPlayerScript::handtween);
}

void SelectEnemyPlayerScript::showOwnTeam() {
  GameConstants::loadMySelectedTeam();
  team1Name->setText(GameConstants::getClubName());
  team1Flag->setSpriteName(ownCrest());

  GameConstants::getPerformance();
  showPercentage(*ownTeamSkills, *ownSkillsLabel, GameConstants::PLAYER_PERFORMANCE_VALUE);
  pointer->setActive(ownTeamSkills->value() <= kWeakTeamUpTo);
}

void SelectEnemyPlayerScript::SetTeamUniform() {
  team_kits::dressBothTeams(playerNum);
}

// The opponent

void SelectEnemyPlayerScript::chooseFirstOpponent(bool returning) {
  const int chosen = ControllerScript::team2;
  if (inCompetition()) playerNum = chosen;
  switch (GameConstants::mode) {
    case Mode::QUICK_MATCH:
      if (returning && chosen >= 1 && chosen <= kQuickMatchOpponents) playerNum = chosen;
      break;
    case Mode::DAILY_CHALLENGE: playerNum = returning ? chosen : rng::rules().range(1, kTeams + 1); break;
    case Mode::LEAGUE: log::debug(" controller scipt team 2 is.  {}", playerNum); break;
    case Mode::MAP:
      playerNum = GameConstants::MapLevelNo;
      // Levels past the twelfth have no strengths of their own, and meet those of the earlier teams again.
      ControllerScript::getTeamNameInt(playerNum % kTeams);
      break;
    default: break;
  }
}

void SelectEnemyPlayerScript::InstantiateEnemy() {
  using Fine = GameModeManager::GameMode;
  if (GameModeManager::mode == Fine::QUICK_MATCH || GameModeManager::mode == Fine::DAILY_CHALLENGE) {
    ControllerScript::team2 = playerNum;
  }
  showOpponentTeam();
  // The competitions count their teams from 0, and have no team 12.
  RankLabel->setNumber(playerNum == 0 ? kTeams : playerNum);
  showPercentage(*opponentTeamSkills, *opponentSkillsLabel, opponentStrength());
}

void SelectEnemyPlayerScript::showOpponentTeam() {
  const std::string code = ControllerScript::getTeamNameInt(playerNum);
  team2Name->setText(code);
  team2Flag->setSpriteName(code);
}

void SelectEnemyPlayerScript::buttonUpClicked() {
  changeOpponent(cycled(playerNum, -1, kQuickMatchOpponents));
}

void SelectEnemyPlayerScript::buttonDownClicked() {
  changeOpponent(cycled(playerNum, 1, kQuickMatchOpponents));
}

void SelectEnemyPlayerScript::changeOpponent(int teamNumber) {
  playerNum = teamNumber;
  updateEnemyPrice();
  buyButtonWidget->setActive(false);
  InstantiateEnemy();
  SetTeamUniform();
}

void SelectEnemyPlayerScript::updateEnemyPrice() {
  playerPrice_ = itemsPriceMenu::unlockEnemyPrice.at(playerNum);
  playerPriceLabel->setNumber(playerPrice_);
}

void SelectEnemyPlayerScript::buyButtonClicked() {
  const Transaction purchase;
  if (!dialogs::charge(playerPrice_)) return;
  GameConstants::unlockItem(fmt::format("Opponent_{}", playerNum));
  buyButtonWidget->setActive(false);
}

void SelectEnemyPlayerScript::updateTeam() {
  ControllerScript::team2 = playerNum;
  showOpponentTeam();
}

void SelectEnemyPlayerScript::tranformEnemyPool() {
  enemyPlayerPool->setPosition({58, 0, 0});
  tween::moveLocalTo(*enemyPlayerPool, Vec3{0}, {.seconds = 2, .delay = 0.2F, .ignoreTimeScale = true});
}

// The clock

void SelectEnemyPlayerScript::increaseTime() {
  changeTimeFactor(1);
}

void SelectEnemyPlayerScript::decreaseTime() {
  changeTimeFactor(-1);
}

void SelectEnemyPlayerScript::changeTimeFactor(int step) {
  ControllerScript::setGamePlayTimeFactor(
      cycled(ControllerScript::getGamePlayTimeFactor(), step, ControllerScript::kMostTimeFactor));
  showTimeFactor();
}

void SelectEnemyPlayerScript::showTimeFactor() {
  const int factor = ControllerScript::getGamePlayTimeFactor();
  timeLabel->setNumber(factor);
  const int seconds = kLongestMatchSeconds / factor;
  durationLabel->setText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

// The ways out

void SelectEnemyPlayerScript::startMatchButtonClicked() {
  ControllerScript::team2 = playerNum;
  stored::kChallengeOffered.set(0);
  ads::raise(ads::Moment::OnPlaying);
  ControllerScript::LoadGamePlayScene();
  closeScreen();
}

void SelectEnemyPlayerScript::backButtonClicked() {
  switch (GameConstants::mode) {
    case Mode::QUICK_MATCH:
    case Mode::DAILY_CHALLENGE: stored::kChallengeOffered.set(1); [[fallthrough]];
    case Mode::TUTORIAL: return replaceWith("Menus/MainMenu");
    case Mode::SUDDEN_DEATH: return replaceWith("Menus/SuddenDeathTournament");
    case Mode::WORLDCUP: return replaceWith("Menus/wcGroupStage");
    case Mode::LEAGUE: return replaceWith("Menus/LeaguaeLevelsMenu");
    case Mode::MAP: ControllerScript::LoadLevelMenuScene(); return closeScreen();
  }
}

void SelectEnemyPlayerScript::openPlayerSubstitutionMenu() {
  GameConstants::managerAdvice = "Make a line-up of best capable player for playing XI";
  replaceWith("Menus/PlayerLineUpMenu");
}

}  // namespace dunmarra
