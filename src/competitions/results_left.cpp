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

void bookResultLeftAtWhistle() {
  const Transaction booking;
  if (!result_due::restore()) return;
  log::info("Booking the result of the last match, which ended before its end screen");
  switch (GameConstants::mode) {
    case GameConstants::GameMode::WORLDCUP:
      if (cup::loadtournamentTeams()) {
        bookCupMatch();
      } else {
        log::warning("The last match stays due until the world cup reads again");
      }
      break;
    case GameConstants::GameMode::LEAGUE:
      if (LeaguaeLevelsMenuManager::loadleaguaeTeams()) {
        bookLeagueMatch();
      } else {
        log::warning("The last match stays due until the league reads again");
      }
      break;
    case GameConstants::GameMode::SUDDEN_DEATH: bookLadderMatch(ladder::load()); break;
    default: bookSingleMatch(stored::kLastScoreOwn.get() - stored::kLastScoreOther.get()); break;
  }
  // The run starts in no mode, as any other.
  GameModeManager::setModes(GameConstants::GameMode::QUICK_MATCH, GameModeManager::GameMode::NONE);
}

}  // namespace dunmarra
