#include "competitions/results_left.h"

#include <algorithm>
#include <string>
#include <vector>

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

/// What a booking writes over in memory as it puts back its own match, given back to the match being set up.
class MatchBeingSetUp {
 public:
  MatchBeingSetUp(const MatchBeingSetUp&) = delete;
  MatchBeingSetUp& operator=(const MatchBeingSetUp&) = delete;
  MatchBeingSetUp() = default;
  ~MatchBeingSetUp() {
    GameModeManager::setModes(mode_, fineMode_);
    GameConstants::winner = winner_;
    GameConstants::message = message_;
    GameConstants::tournamentOppenentTeam = cupOpponent_;
    GameConstants::leaguaeOppenentTeam = leagueOpponent_;
    GameConstants::MapLevelNo = mapLevel_;
    ControllerScript::team2 = team2_;
  }

 private:
  GameConstants::GameMode mode_ = GameConstants::mode;
  GameModeManager::GameMode fineMode_ = GameModeManager::mode;
  GameConstants::Winner winner_ = GameConstants::winner;
  GameConstants::msg message_ = GameConstants::message;
  std::string cupOpponent_ = GameConstants::tournamentOppenentTeam;
  std::string leagueOpponent_ = GameConstants::leaguaeOppenentTeam;
  int mapLevel_ = GameConstants::MapLevelNo;
  int team2_ = ControllerScript::team2;
};

}  // namespace

bool bookWhatWaitsFor(GameConstants::GameMode competition) {
  const Slot held = competition == GameConstants::GameMode::LEAGUE ? Slot::HeldForLeague : Slot::HeldForCup;
  // The one set aside ended before the one that may still be at the whistle's place.
  std::vector<Slot> waiting;
  for (const Slot slot : {held, Slot::Due}) {
    if (result_due::waits(slot, competition)) waiting.push_back(slot);
  }
  if (waiting.empty()) return true;
  const Transaction booking;
  const MatchBeingSetUp aside;
  for (const Slot slot : waiting) bookWaiting(slot);
  return std::ranges::none_of(waiting, [competition](Slot slot) { return result_due::waits(slot, competition); });
}

void bookResultLeftAtWhistle() {
  const Transaction booking;
  // Those set aside ended before the one at the whistle.
  for (const Slot slot : {Slot::HeldForCup, Slot::HeldForLeague, Slot::Due}) bookWaiting(slot);
  // The run starts in no mode, as any other.
  GameModeManager::setModes(GameConstants::GameMode::QUICK_MATCH, GameModeManager::GameMode::NONE);
}

}  // namespace dunmarra
