/*
 * Acts on what is tapped on the map. A level or the world cup first sets the game modes, and only
 * then is the next menu or scene loaded. A level also leaves its number in the shared state and is
 * reported to analytics on the way. Whether the world cup is open depends on the highest open
 * level, checked when the page starts and again at the tap.
 */
#include "competitions/map/map_menu.h"

#include "ads/ads.h"
#include "ads/analytics/analytics_manager.h"
#include "competitions/map/level_map.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/map_progress.h"

namespace dunmarra {
namespace {

constexpr int kTrainingLevel = 1;
constexpr int kWorldCupLevel = 8;
// Both the label on the button and the alert after a tap. It names the level itself, so it has to
// change along with `kWorldCupLevel`.
constexpr std::string_view kWorldCupLocked = "unlock at level 8";
// The levels above this one have a counter and an event of their own.
constexpr int kLastEarlyLevel = 40;

void reportStart(int level) {
  using State = AnalyticsManager::levelState;
  // References, so what is loaded and raised below changes `GameConstants` itself.
  int& late = GameConstants::MaximumLevelPlayed;
  int& early = GameConstants::initialMaximumLevelPlayed;
  late = GameConstants::getMaximumLevelPlayed();
  early = GameConstants::getinitialMaximumLevelPlayed();

  if (level > kLastEarlyLevel && late < level) {
    GameConstants::saveMaximumLevelPlayed(late + 1);
    late = level;
    AnalyticsManager::Instance().LevelStatus(State::HIGH_LEVEL_STARTED, level);
  } else if (early < level) {
    GameConstants::saveinitialMaximumLevelPlayed(early + 1);
    early = level;
    AnalyticsManager::Instance().LevelStatus(State::LEVEL_STARTED, level);
  }
}

}  // namespace

void BridgeMapListener::onStart() {
  ads::showBanner();

  const bool locked = map_progress::highestOpenLevel() < kWorldCupLevel;
  wclabel->setKey(locked ? kWorldCupLocked : "play");
  worldCupLock->setActive(locked);
}

void BridgeMapListener::OnLevelReached(int level) {
  GameModeManager::setModes(GameConstants::GameMode::MAP, GameModeManager::GameMode::MAP);
  GameConstants::MapLevelNo = level;
  ControllerScript::team2 = level;
  log::debug("{:/<40}{}", "", level);
  reportStart(level);

  if (level == kTrainingLevel) {
    // Comes after `setModes`, which has just set the fine mode to MAP. The other mode stays MAP
    // for training too.
    GameModeManager::setFineModeOnly(GameModeManager::GameMode::TRAINING);
    ControllerScript::LoadTrainingScene();
  } else {
    MenuManager::loadOn(MenuState::VERSUS_MENU);
  }
}

void BridgeMapListener::worldCupButtonClicked() {
  const int level = map_progress::highestOpenLevel();
  log::debug("current Level is:{}", level);
  // The padlock is only a picture, and the button takes taps while it shows. The modes stay
  // untouched in that case.
  if (level < kWorldCupLevel) return dialogs::alertKeepingCoinWidget(kWorldCupLocked);

  GameModeManager::setModes(GameConstants::GameMode::WORLDCUP, GameModeManager::GameMode::WORLDCUP);
  MenuManager::loadOn(MenuState::WORLDCUP_MENU);
}

void BridgeMapListener::Back() {
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

void CurrentLevelManager::onCreate() {
  // Stops at the map's last level, even when progress has gone beyond it.
  object().get<ui::Label>()->setNumber(LevelMap::newestLevel());
}

}  // namespace dunmarra
