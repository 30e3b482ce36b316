/*
 * Holds the ladder's rules and moves its progress between storage, the statics of `GameConstants`
 * and the `Progress` value that the screens use.
 */
#include "competitions/ladder/ladder_progress.h"

#include <algorithm>

#include "state/controller_script.h"
#include "state/stored.h"

namespace dunmarra::ladder {

using Game = GameConstants;

std::string_view opponentAt(int step, std::string_view own) {
  return kTeamCodes.at(step) == own ? kTeamCodes[kSteps + 1] : kTeamCodes.at(step);
}

// A win at step 8 gives 9, which is completed, and further wins stay there. Without a win the step
// is kept.
Progress Progress::after(Game::Winner result) const {
  const bool won = result == Game::Winner::PLAYER;
  return {.step = won && !completed() ? step + 1 : step, .knockedOut = !won};
}

Progress load() {
  Game::LoadSuddenDeathTournament();
  // A stored 0 becomes 1 and a stored 12 becomes 9, so callers can index by step.
  Game::suddenDeathMatchNumber = std::clamp(Game::suddenDeathMatchNumber, 1, kSteps + 1);
  Game::isSuddenMatchWinner = stored::kLadderMatchWon.get();
  return {.step = Game::suddenDeathMatchNumber, .knockedOut = Game::isSuddenMatchWinner != 1};
}

void save(const Progress& progress) {
  Game::suddenDeathMatchNumber = progress.step;
  Game::isSuddenMatchWinner = progress.knockedOut ? 0 : 1;
  Game::saveSuddenDeathTournament();
  stored::kLadderMatchWon.set(Game::isSuddenMatchWinner);
  // Written on each save, so going back below the top also withdraws the prize.
  stored::kLadderPrizeDue.save(progress.completed() ? 1 : 0);
}

}  // namespace dunmarra::ladder
