#pragma once

#include <string_view>

#include "state/game_constants.h"

/// Eight matches in a row, of which the first that is not won ends the run.
namespace dunmarra::ladder {

inline constexpr int kSteps = GameConstants::suddenDeathTotalMatches;

/// The team that waits at step 1 to `kSteps`. Where that is the user's own, the first team above the ladder steps in.
std::string_view opponentAt(int step, std::string_view own);

struct Progress {
  /// The one still to be played, from 1; one more than `kSteps` at the top.
  int step = 1;
  bool knockedOut = false;

  bool completed() const { return step > kSteps; }
  Progress after(GameConstants::Winner result) const;
  bool operator==(const Progress&) const = default;
};

/// Also into `GameConstants`, with the step in range.
Progress load();
/// Reaching the top makes the prize due.
void save(const Progress& progress);

}  // namespace dunmarra::ladder
