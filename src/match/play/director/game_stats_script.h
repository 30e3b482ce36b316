#pragma once

namespace dunmarra {

/// The figures of the running match, or of the last one.
struct GameStatsScript {
  /// Copied from the score at half time and at full time.
  static inline int ownTeamGoals = 0;
  static inline int otherTeamGoals = 0;
  /// Shots.
  static inline int ownTeamAttacks = 0;
  static inline int otherTeamAttacks = 0;
  static inline int ownTeamCorner = 0;
  static inline int otherTeamCorner = 0;
  static inline int ownTeamPasses = 0;
  static inline int otherTeamPasses = 0;
  /// Injuries, which the summary shows. No rule causes one.
  static inline int totalOwnPlayerDeaths = 0;
  static inline int totalOpponentDeaths = 0;

  static void resetStatsData() {
    ownTeamGoals = ownTeamAttacks = ownTeamCorner = ownTeamPasses = totalOwnPlayerDeaths = 0;
    otherTeamGoals = otherTeamAttacks = otherTeamCorner = otherTeamPasses = totalOpponentDeaths = 0;
  }
};

}  // namespace dunmarra
