/*
 * Turns what happens in the game and its ads into custom analytics events, and adds up the play
 * time in a stored counter. Starts and ends of levels leave a mark in the preferences and are not
 * sent again, while the other events go out at every call.
 */
#include "ads/analytics/analytics_manager.h"

#include <array>

#include "platform/engine.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr stored::Int kSecondsPlayed = stored::count("TimeSpend");
// Indexed by the value of levelState, so both must keep the same order. A state without a name
// here makes at() throw.
constexpr auto kLevelStateNames =
    std::to_array({"LEVEL_STARTED", "LEVEL_ENDED", "HIGH_LEVEL_STARTED", "HIGH_LEVEL_ENDED", "OTHER_MODES"});

}  // namespace

void AnalyticsManager::adsServed(std::string_view type) {
  analytics::send("Ads-Analysis", {{fmt::format("Version | v_{} |", device::appVersion()), std::string(type)}});
}

void AnalyticsManager::AdsLoadStatus(std::string_view loc) {
  analytics::send("AdsLoadStatus", {{fmt::format("state_{}", device::appVersion()), std::string(loc)}});
  GameStartStatus();
}

void AnalyticsManager::GameStartStatus() {
  analytics::send("GameStart", {{"State", "Started"}});
}

void AnalyticsManager::LevelStatus(levelState levelstate, int levelNumber) {
  const char* name = kLevelStateNames.at(static_cast<size_t>(levelstate));
  // Here levelNumber is a phase and not a level: 0 is sent as "Started" and any other number as
  // "Ended", without the check for earlier reports.
  if (levelstate == levelState::OTHER_MODES) {
    analytics::send("Levels", {{name, levelNumber == 0 ? "Started" : "Ended"}});
    return;
  }

  const bool isStart = levelstate == levelState::LEVEL_STARTED || levelstate == levelState::HIGH_LEVEL_STARTED;
  const char* stage = isStart ? "Started" : "Ended";
  // Level 5 gives "StageStarted_5" and "StageEnded_5", so its start and its end are marked
  // separately.
  const std::string sentKey = fmt::format("Stage{}_{}", stage, levelNumber);
  if (prefs::getInt(sentKey) != 0) return;
  log::debug("Stage {}: {}", stage, levelNumber);
  analytics::send("Levels", {{name, levelNumber}});
  prefs::setInt(sentKey, 1);
}

void AnalyticsManager::miniEvents(std::string_view events, std::string_view status) {
  analytics::send(events, {{"status", std::string(status)}});
}

void AnalyticsManager::crossPromotionAnalysis(std::string_view status) {
  analytics::send("CrossPromotion", {{"Status", std::string(status)}});
}

void AnalyticsManager::onApplicationPause(bool paused) {
  if (!paused) userTimeSpent();
}

// Every report adds the whole time since the game started, not the time since the last report, and the time that the
// game spent in the background counts.
void AnalyticsManager::userTimeSpent() {
  kSecondsPlayed.add(static_cast<int>(engine::secondsSinceStart()));
}

}  // namespace dunmarra
