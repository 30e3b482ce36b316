#include "competitions/results_left.h"

#include "competitions/ladder/ladder_endings.h"
#include "competitions/league/league_endings.h"
#include "competitions/league/league_menu.h"
#include "competitions/world_cup/cup_endings.h"
#include "match/ui/screens/match_end_menu.h"
#include "platform/base/log.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/result_due.h"
#include "state/stored.h"

namespace dunmarra {

namespace {

using Slot = result_due::Slot;

/// Books what waits in `slot` just as its end screen would have. A world cup or league match waits on while its
/// competition cannot be read.
void bookWaiting(Slot slot) {
  if (!result_due::restore(slot)) return;
  if (slot == Slot::Due) {
    log::info("Booking the result of the last match, which ended before its end screen");
  } else {
    log::info("Booking the result of a match that waited for its competition to read again");
  }
  switch (GameConstants::mode) {
    case GameConstants::GameMode::WORLDCUP:
      if (cup::loadtournamentTeams()) {
        bookCupMatch(slot);
      } else {
        log::warning("The last match stays due until the world cup reads again");
      }
      break;
    case GameConstants::GameMode::LEAGUE:
      if (LeaguaeLevelsMenuManager::loadleaguaeTeams()) {
        bookLeagueMatch(slot);
      } else {
        log::warning("The last match stays due until the league reads again");
      }
      break;
    case GameConstants::GameMode::SUDDEN_DEATH: bookLadderMatch(ladder::load()); break;
    default: bookSingleMatch(stored::kLastScoreOwn.get() - stored::kLastScoreOther.get()); break;
  }
}

}  // namespace

void bookResultLeftAtWhistle() {
  const Transaction booking;
  // Those set aside ended before the one at the whistle.
  for (const Slot slot : {Slot::HeldForCup, Slot::HeldForLeague, Slot::Due}) bookWaiting(slot);
  // The run starts in no mode, as any other.
  GameModeManager::setModes(GameConstants::GameMode::QUICK_MATCH, GameModeManager::GameMode::NONE);
}

}  // namespace dunmarra
