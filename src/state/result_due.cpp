#include "state/result_due.h"

#include <optional>
#include <utility>

#include "platform/base/log.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/stored.h"

namespace dunmarra::result_due {
namespace {

using Coarse = GameConstants::GameMode;
using Fine = GameModeManager::GameMode;
using Winner = GameConstants::Winner;

/// The keys of one place where a match waits. The mode is kept as its number plus one, so that 0 means that nothing
/// waits there.
struct Keys {
  stored::Int mode;
  stored::Int fineMode;
  stored::Int winner;
  stored::Int opponentNumber;
  stored::Text opponent;
  /// Empty where no match of the map can wait.
  stored::Int mapLevel;
};

constexpr Keys kDue{{"resultDueMode"},  {"resultDueFineMode"}, {"resultDueWinner"},
                    {"resultDueTeam2"}, {"resultDueOpponent"}, {"resultDueMapLevel"}};
constexpr Keys kHeldForCup{{"resultHeldWorldCupMode"},  {"resultHeldWorldCupFineMode"}, {"resultHeldWorldCupWinner"},
                           {"resultHeldWorldCupTeam2"}, {"resultHeldWorldCupOpponent"}, {""}};
constexpr Keys kHeldForLeague{{"resultHeldLeagueMode"},  {"resultHeldLeagueFineMode"}, {"resultHeldLeagueWinner"},
                              {"resultHeldLeagueTeam2"}, {"resultHeldLeagueOpponent"}, {""}};

const Keys& keysOf(Slot slot) {
  switch (slot) {
    case Slot::HeldForCup: return kHeldForCup;
    case Slot::HeldForLeague: return kHeldForLeague;
    case Slot::Due: break;
  }
  return kDue;
}

bool isCompetition(Coarse mode) {
  return mode == Coarse::SUDDEN_DEATH || mode == Coarse::WORLDCUP || mode == Coarse::LEAGUE;
}

/// The opponent's code as the competition's end screen reads it.
std::string& opponentOf(Coarse mode) {
  return mode == Coarse::LEAGUE ? GameConstants::leaguaeOppenentTeam : GameConstants::tournamentOppenentTeam;
}

/// Where a competition's match waits once it has stayed due past the next whistle; none for other modes.
std::optional<Slot> heldSlotFor(int keptMode) {
  if (keptMode == static_cast<int>(Coarse::WORLDCUP) + 1) return Slot::HeldForCup;
  if (keptMode == static_cast<int>(Coarse::LEAGUE) + 1) return Slot::HeldForLeague;
  return std::nullopt;
}

/// A world cup or league match is still due at the next whistle only because its file could not be read: every other
/// match has been booked by its end screen or at the start. It moves to its competition's place, so that the match
/// now ending neither writes over it nor lends it its opponent.
void setAsideWhatStaysDue() {
  const std::optional<Slot> slot = heldSlotFor(kDue.mode.get());
  if (!slot) return;
  const Keys& held = keysOf(*slot);
  log::info("The result of the last match waits until its competition reads again");
  for (const auto& [from, to] : {std::pair{kDue.mode, held.mode},
                                 {kDue.fineMode, held.fineMode},
                                 {kDue.winner, held.winner},
                                 {kDue.opponentNumber, held.opponentNumber}}) {
    to.set(from.get());
  }
  held.opponent.set(kDue.opponent.get());
}

}  // namespace

void keep() {
  const Coarse mode = GameConstants::mode;
  if (mode == Coarse::TUTORIAL) return;
  setAsideWhatStaysDue();
  clear(Slot::Due);
  kDue.mode.set(static_cast<int>(mode) + 1);
  kDue.fineMode.set(static_cast<int>(GameModeManager::mode));
  kDue.winner.set(static_cast<int>(GameConstants::winner));
  kDue.opponentNumber.set(ControllerScript::team2);
  if (isCompetition(mode)) kDue.opponent.set(opponentOf(mode));
  if (mode == Coarse::MAP) kDue.mapLevel.set(GameConstants::MapLevelNo);
}

bool waits(Slot slot, Coarse mode) {
  return keysOf(slot).mode.get() == static_cast<int>(mode) + 1;
}

void clear(Slot slot) {
  const Keys& keys = keysOf(slot);
  for (const stored::Int& key : {keys.mode, keys.fineMode, keys.winner, keys.opponentNumber}) prefs::remove(key.key);
  prefs::remove(keys.opponent.key);
  if (!keys.mapLevel.key.empty()) prefs::remove(keys.mapLevel.key);
}

bool restore(Slot slot) {
  const Keys& keys = keysOf(slot);
  const int kept = keys.mode.get();
  if (kept == 0) return false;
  // Any number may be kept there; one below 1 is as damaged as one beyond the modes.
  const int modeNumber = kept > 0 ? kept - 1 : -1;
  const auto mode = static_cast<Coarse>(modeNumber);
  const int fineMode = keys.fineMode.get();
  const int winner = keys.winner.get();
  const std::string opponent = keys.opponent.get();
  const int team2 = keys.opponentNumber.get();
  const int mapLevel = keys.mapLevel.key.empty() ? 0 : keys.mapLevel.get();
  const bool sound = modeNumber >= 0 && modeNumber <= static_cast<int>(Coarse::MAP) && mode != Coarse::TUTORIAL &&
                     fineMode >= 0 && fineMode <= static_cast<int>(Fine::MAP) && winner >= 0 &&
                     winner <= static_cast<int>(Winner::DRAW) && team2 >= 0 && team2 <= std::ssize(kTeamCodes) &&
                     (!isCompetition(mode) || mode == Coarse::SUDDEN_DEATH || indexOfTeam(opponent)) &&
                     (mode != Coarse::MAP || mapLevel >= 1) && (slot == Slot::Due || heldSlotFor(kept) == slot);
  if (!sound) {
    log::warning("The result of the last match cannot be booked: what was kept of it is damaged");
    clear(slot);
    return false;
  }
  GameModeManager::setModes(mode, static_cast<Fine>(fineMode));
  GameConstants::winner = static_cast<Winner>(winner);
  GameConstants::message =
      GameConstants::winner == Winner::DRAW ? GameConstants::msg::draw : GameConstants::msg::notdraw;
  ControllerScript::team2 = team2;
  if (isCompetition(mode)) opponentOf(mode) = opponent;
  if (mode == Coarse::MAP) GameConstants::MapLevelNo = mapLevel;
  return true;
}

}  // namespace dunmarra::result_due
