#pragma once

namespace dunmarra {

/// The achievements and the player's level. Every change is saved at once and reported to the analytics.
struct AchievementManager {
  enum class AchievementNames {
    UNLOCKKNOCKOUT,
    UNLOCKTOURNAMENT,
    DRAWAMATCH,
    MAKE7GOALS,
    MAKE10GOALS,
    WIN10MATCHES,
    WIN5CONTINOUSMATHCES,
    WINKNOCKOUT,
    WINTOURNAMENT,
    WINLEAGUAE,
    EARN1000COINS
  };

  static bool IsAchievementUnlock(AchievementNames achievement);
  /// Raises the level and the count each time, so ask `IsAchievementUnlock` first.
  static void UnlockAchievement(AchievementNames achievement);

  static int getPlayerLevel();
  static void SavePlayerLevel(int level);
  static int getTotalNumberOfAchievementsUnlocked();
  static void SaveNumberOfAchivementsUnlocked(int count);
};

}  // namespace dunmarra
