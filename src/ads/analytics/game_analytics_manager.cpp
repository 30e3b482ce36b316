/*
 * Keeps two stored flags, one for the first run and one for the first completed match, where 0
 * means that it has not happened yet. A separate component checks the usage reports' dependencies
 * and switches their collection on.
 */
#include "ads/analytics/game_analytics_manager.h"

#include "platform/scene/object.h"
#include "platform/services/analytics.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr stored::Int kHasPlayed{"isUserPlayingMatchFirstTime"};
constexpr stored::Int kHasCompleted{"isUserCompleteingMatchFirstTime"};

}  // namespace

bool GameAnalyticsManager::isUserPlayingFirstTime() {
  return kHasPlayed.get() == 0;
}

void GameAnalyticsManager::userPlayingFirstTime() {
  kHasPlayed.save(1);
}

bool GameAnalyticsManager::isUserCompleteingMatchFirstTime() {
  return kHasCompleted.get() == 0;
}

void GameAnalyticsManager::userCompleteingMatchFirstTime() {
  kHasCompleted.save(1);
}

void GameAnalyticsManager::resetUserPlayingFirstTime() {
  kHasPlayed.set(0);
  kHasCompleted.save(0);
}

void GameAnalyticsManager::onCreate() {
  // The quit has to be noticed in whatever scene is then loaded.
  object().keepAcrossScenes();
}

void GameAnalyticsManager::onQuit() {
  log::debug("///////////////////////applicaton quit called.");
  // Written only at the quit, so the first run counts as the first until its end, unless
  // userPlayingFirstTime() was called earlier.
  if (isUserPlayingFirstTime()) userPlayingFirstTime();
}

void FirebaseManager::onStart() {
  const std::string fault = usage_reports::checkDependencies();
  usage_reports::enableCollection();
  if (!fault.empty()) log::error("Could not resolve all Firebase dependencies: {}", fault);
}

}  // namespace dunmarra
