#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/game_constants.h"

namespace dunmarra {

/// The finer mode that is kept beside `GameConstants::mode`, and the bracket of the four-round tournament.
struct GameModeManager {
  enum class GameMode {
    NONE,
    QUICK_MATCH,
    DAILY_CHALLENGE,
    TOURNAMENT,
    WORLDCUP,
    LEAGUE,
    SUDDEN_DEATH,
    QUARTERFINAL,
    WCKNOCKOUTS,
    TRAINING,
    KNOCKOUT,
    MAP
  };

  static inline GameMode mode = GameMode::NONE;

  // The menus choose the two modes together, so a match never starts with the pair of another road. The few roads
  // that change one alone say so by the name of what they call.

  static void setModes(GameConstants::GameMode coarse, GameMode fine) {
    GameConstants::mode = coarse;
    mode = fine;
  }
  /// Leaves `GameConstants::mode` as the road here left it.
  static void setFineModeOnly(GameMode fine) { mode = fine; }
  /// Leaves the finer mode as the road here left it.
  static void setCoarseModeOnly(GameConstants::GameMode coarse) { GameConstants::mode = coarse; }

  // No road of the game leads to the bracket at present. See `legacy/`.

  static constexpr int tournamentTotalMatches = 4;
  /// The round, from 0.
  static inline int tournamentMatchNumber = 0;
  /// The code of each round's opponent.
  static inline std::vector<std::string> tornamentPlayingTeams;

  static std::string_view tournamentMatchTitle(int matchNumber);
  /// Such as "67%"; drawn anew at every call.
  static std::string tournamentTeamsSkillLevelPercentage(int matchNumber);
  /// Fills the bracket with different teams, never the user's own.
  static void tournamentRandomTeamSelection();
  static void tournamentQuitAndResetStaticVariables();
};

}  // namespace dunmarra
