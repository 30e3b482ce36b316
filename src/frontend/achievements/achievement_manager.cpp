/*
 * Keeps a saved flag for each achievement, along with the saved player level and a count of
 * unlocks. An unlock raises the level and the count through their own save methods, which also
 * report them, and then reports and sets the flag.
 */
#include "frontend/achievements/achievement_manager.h"

#include <array>

#include "ads/analytics/game_analytics_manager.h"
#include "platform/base/log.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr stored::Int kPlayerLevel = stored::count("playerLevel", 1);
constexpr stored::Int kAchievementCount = stored::count("NumberOfUnlockedAchievements");

// The enum's value is the index into the keys, so both lists must keep the same order: DRAWAMATCH
// is 2 and finds the third key. A value past the end makes `at` throw. The keys name saved data,
// so respelling one would lose the flags stored under it.
stored::Int flagOf(AchievementManager::AchievementNames achievement) {
  constexpr std::array kKeys{"UNLOCKKNOCKOUT", "UNLOCKTOURNAMENT", "DRAWAMATCH",           "MAKE7GOALS",
                             "MAKE10GOALS",    "WIN10MATCHES",     "WIN5CONTINOUSMATHCES", "WINKNOCKOUT",
                             "WINTOURNAMENT",  "WINLEAGUAE",       "EARN1000COINS"};
  return {kKeys.at(static_cast<size_t>(achievement))};
}

}  // namespace

bool AchievementManager::IsAchievementUnlock(AchievementNames achievement) {
  return flagOf(achievement).isOn();
}

void AchievementManager::UnlockAchievement(AchievementNames achievement) {
  // Level 3 with 2 unlocks becomes level 4 with 3.
  SavePlayerLevel(getPlayerLevel() + 1);
  SaveNumberOfAchivementsUnlocked(getTotalNumberOfAchievementsUnlocked() + 1);
  const stored::Int flag = flagOf(achievement);
  GameAnalyticsManager::SendCustomEvent(fmt::format("achievementsUnlock:{}", flag.key));
  flag.save(1);
  log::debug("UNLOCK ACHIEVEMENT  {}", flag.key);
}

int AchievementManager::getPlayerLevel() {
  return kPlayerLevel.get();
}

void AchievementManager::SavePlayerLevel(int level) {
  GameAnalyticsManager::SendCustomEvent(fmt::format("playerlevel:{}", level));
  kPlayerLevel.save(level);
}

int AchievementManager::getTotalNumberOfAchievementsUnlocked() {
  return kAchievementCount.get();
}

void AchievementManager::SaveNumberOfAchivementsUnlocked(int count) {
  GameAnalyticsManager::SendCustomEvent(fmt::format("Number of acheivements unlocked : {}", count));
  kAchievementCount.save(count);
}

}  // namespace dunmarra
