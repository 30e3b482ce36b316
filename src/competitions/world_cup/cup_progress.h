#pragma once

#include <string>

#include "competitions/world_cup/cup_rules.h"

// The user's world cup, as it stands in `GameConstants` and on disk.
namespace dunmarra::cup {

/// Loads the saved cup, and draws one where there is none yet, or none that is sound. After it the table is whole and
/// both counters are in range. False, with nothing drawn, while a file of the saved cup cannot be read: nothing may be
/// played or paid on the cup then.
[[nodiscard]] bool loadtournamentTeams();
/// Of the saved cup, which it loads. It draws none.
int matchesPlayed();

bool groupStageOver();
bool finalPlayed();
/// False once a knock-out match has been lost or drawn.
bool unbeaten();

/// Counts a match that has just ended, and saves the cup.
void recordMatch(Winner result);

/// All that a match changes, so that a paid replay can take it back.
class Checkpoint {
 public:
  Checkpoint();
  /// Also on disk.
  void restore() const;

 private:
  Table table_;
  int groupMatches_;
  int knockOutMatches_;
  std::string winningTeam_;
};

/// Leads to the final dialog if the game was closed between the final and its prize.
void claimOpenPrize();

/// What the player is told while `loadtournamentTeams` is false.
inline constexpr std::string_view kUnreadable = "The saved world cup cannot be read just now. Nothing is lost.";

}  // namespace dunmarra::cup
