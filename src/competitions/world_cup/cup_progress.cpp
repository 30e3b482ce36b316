/*
 * Carries the user's cup between the saved files and `GameConstants`. Loading comes first: it
 * replaces an unsound table, draws a missing one and clamps the counters on which the stage
 * questions rest. `recordMatch` then books a result and saves, and a `Checkpoint` has to be taken
 * before that call to undo it.
 */
#include "competitions/world_cup/cup_progress.h"

#include "ads/analytics/game_analytics_manager.h"
#include "competitions/shared/final_dialog.h"
#include "competitions/shared/teams.h"
#include "platform/scene/scene.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/saves/game_storage.h"

namespace dunmarra::cup {
namespace {

using Game = GameConstants;

// The group counter goes first, because `groupStageOver` compares it for the second line. Until
// the groups are over a stored knock-out count is forced to 0; after that a stored 5 becomes 2.
void clampCounters() {
  Game::wcMatchNumber = std::clamp(Game::wcMatchNumber, 0, Game::wcTotalMatches);
  Game::wcknockoutMatch = std::clamp(Game::wcknockoutMatch, 0, groupStageOver() ? kKnockOutMatches : 0);
}

/// A stored table that no world cup could have brought is given up for a new draw. The entry stays paid.
void giveUpIfUnsound() {
  if (Game::wctournamentSave != 1 || standings::isSound(Game::wcPlayingTeams)) return;
  // Read before the reset and put back after it, or the player could lose the paid entry.
  const int entryPaid = Game::isWC_Unlocked();
  Game::wcQuitAndResetStaticVariables();
  Game::wcUnlock(entryPaid);
}

}  // namespace

bool loadtournamentTeams() {
  Game::wcLoadtournamentStaticVariablesValue();
  if (GameStorage::wcUnreadable()) return false;
  giveUpIfUnsound();
  if (Game::wcMatchNumber == 0 && Game::wcPlayingTeams.empty()) {
    Game::wcPlayingTeams = tournamentRandomTeamSelection(ownTeam());
  }
  Game::wcLoadWinningTeam();
  clampCounters();
  return true;
}

int matchesPlayed() {
  Game::wcLoadtournamentStaticVariablesValue();
  clampCounters();
  return Game::wcMatchNumber + Game::wcknockoutMatch;
}

bool groupStageOver() {
  return Game::wcMatchNumber == Game::wcTotalMatches;
}

bool finalPlayed() {
  return Game::wcknockoutMatch == kKnockOutMatches;
}

bool unbeaten() {
  // Group results write `winningTeamName` too, so it says nothing about the knock-outs while their
  // count is 0.
  return Game::wcknockoutMatch == 0 || Game::winningTeamName == ownTeam();
}

void recordMatch(Winner result) {
  const Fixture fixture{ownTeam(), Game::tournamentOppenentTeam};
  // A draw names the opponent as the winner, which is how `unbeaten` turns false after a drawn
  // knock-out match.
  Game::winningTeamName = result == Winner::PLAYER ? fixture.own : fixture.opponent;
  if (!groupStageOver()) {
    GameAnalyticsManager::SendCustomEvent(fmt::format("tournament:matchesplay:{}", Game::wcMatchNumber));
    // Raised before the call, because rounds count from 1: the first match passes 1, while the
    // event above still sent 0.
    assigntournamentPoints(Game::wcPlayingTeams, fixture, result, ++Game::wcMatchNumber, rng::rules());
  } else if (GameModeManager::mode == GameModeManager::GameMode::WORLDCUP) {
    // Only a match that the knock-out screen has set up counts as a knock-out match.
    GameAnalyticsManager::SendCustomEvent("tournament:win");
  } else if (!finalPlayed()) {
    // A lost match counts as well. The semi-final brings the count to 1 and leaves the prize flag
    // off; the final brings it to 2 and sets it.
    ++Game::wcknockoutMatch;
    log::debug("Saved: {}", Game::wcknockoutMatch);
    stored::kWorldCupPrizeDue.set(finalPlayed() ? 1 : 0);
  }
  Game::wcSavetournamentStaticVariablesValue();
}

Checkpoint::Checkpoint()
    : table_(Game::wcPlayingTeams),
      groupMatches_(Game::wcMatchNumber),
      knockOutMatches_(Game::wcknockoutMatch),
      winningTeam_(Game::winningTeamName) {}

void Checkpoint::restore() const {
  Game::wcPlayingTeams = table_;
  Game::wcMatchNumber = groupMatches_;
  Game::wcknockoutMatch = knockOutMatches_;
  Game::winningTeamName = winningTeam_;
  stored::kWorldCupPrizeDue.set(0);
  Game::wcSavetournamentStaticVariablesValue();
}

void claimOpenPrize() {
  if (!finalPlayed() || !stored::kWorldCupPrizeDue.isOn()) return;
  if (unbeaten()) {
    celebrate(MenuState::WORLDCUP_MENU);
  } else {
    scene::instantiate(templates::kWcFinalDialog);
  }
}

}  // namespace dunmarra::cup
