#include "state/result_due.h"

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

// The mode is kept as its number plus one, so that 0 means that nothing is due.
constexpr stored::Int kMode{"resultDueMode"};
constexpr stored::Int kFineMode{"resultDueFineMode"};
constexpr stored::Int kWinner{"resultDueWinner"};
constexpr stored::Int kOpponentNumber{"resultDueTeam2"};
constexpr stored::Text kOpponent{"resultDueOpponent"};
constexpr stored::Int kMapLevel{"resultDueMapLevel"};

bool isCompetition(Coarse mode) {
  return mode == Coarse::SUDDEN_DEATH || mode == Coarse::WORLDCUP || mode == Coarse::LEAGUE;
}

/// The opponent's code as the competition's end screen reads it.
std::string& opponentOf(Coarse mode) {
  return mode == Coarse::LEAGUE ? GameConstants::leaguaeOppenentTeam : GameConstants::tournamentOppenentTeam;
}

}  // namespace

void keep() {
  const Coarse mode = GameConstants::mode;
  if (mode == Coarse::TUTORIAL) return;
  kMode.set(static_cast<int>(mode) + 1);
  kFineMode.set(static_cast<int>(GameModeManager::mode));
  kWinner.set(static_cast<int>(GameConstants::winner));
  kOpponentNumber.set(ControllerScript::team2);
  if (isCompetition(mode)) kOpponent.set(opponentOf(mode));
  if (mode == Coarse::MAP) kMapLevel.set(GameConstants::MapLevelNo);
}

void clear() {
  for (const stored::Int& key : {kMode, kFineMode, kWinner, kOpponentNumber, kMapLevel}) prefs::remove(key.key);
  prefs::remove(kOpponent.key);
}

bool restore() {
  const int kept = kMode.get();
  if (kept == 0) return false;
  // Any number may be kept there; one below 1 is as damaged as one beyond the modes.
  const int modeNumber = kept > 0 ? kept - 1 : -1;
  const auto mode = static_cast<Coarse>(modeNumber);
  const int fineMode = kFineMode.get();
  const int winner = kWinner.get();
  const std::string opponent = kOpponent.get();
  const int team2 = kOpponentNumber.get();
  const int mapLevel = kMapLevel.get();
  const bool sound = modeNumber >= 0 && modeNumber <= static_cast<int>(Coarse::MAP) && mode != Coarse::TUTORIAL &&
                     fineMode >= 0 && fineMode <= static_cast<int>(Fine::MAP) && winner >= 0 &&
                     winner <= static_cast<int>(Winner::DRAW) && team2 >= 0 && team2 <= std::ssize(kTeamCodes) &&
                     (!isCompetition(mode) || mode == Coarse::SUDDEN_DEATH || indexOfTeam(opponent)) &&
                     (mode != Coarse::MAP || mapLevel >= 1);
  if (!sound) {
    log::warning("The result of the last match cannot be booked: what was kept of it is damaged");
    clear();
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
