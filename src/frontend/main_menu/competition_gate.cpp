/*
 * Lets the player into the three competitions. The knock-out and the world cup first check their
 * mark: 1 goes straight in, and anything else opens a fee dialog that is given the entering method
 * as its callback. Each entering method marks its competition, sets both game modes and then
 * replaces the screen, so the modes are in place before the next screen opens.
 */
#include "frontend/main_menu/competition_gate.h"

#include <fmt/core.h>

#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/names.h"

namespace dunmarra {
namespace {

std::string rewardLine(int coins) {
  return fmt::format("x    {}", coins);
}

}  // namespace

void CompetitionGate::KnockOutButtonClicked() {
  if (GameConstants::isKO_Unlocked() == 1) return KOUnlockMethodCalled();
  dialogs::askEntryFee({.fee = GameConstants::suddenDeathTournamentEntryFees,
                        .prize = GameConstants::coinsToWinSuddenDeathTournament,
                        .rewardLine = rewardLine(GameConstants::totalCoinEarnKOMatchWin)},
                       sigc::mem_fun(*this, &CompetitionGate::KOUnlockMethodCalled));
}

void CompetitionGate::ChampionShipButtonClicked() {
  if (GameConstants::isWC_Unlocked() == 1) return wcUnlockMethodCalled();
  dialogs::askEntryFee({.fee = GameConstants::wcTournamentEntryFees,
                        .prize = GameConstants::coinsToWinCup,
                        .rewardLine = rewardLine(GameConstants::totalCoinEarnWCMatchWin)},
                       sigc::mem_fun(*this, &CompetitionGate::wcUnlockMethodCalled));
}

// Reached from the fee dialog and also from a knock-out already paid for, where the same 1 is
// written again. It takes no coins itself.
void CompetitionGate::KOUnlockMethodCalled() {
  GameConstants::koUnlock(1);
  GameModeManager::setModes(GameConstants::GameMode::SUDDEN_DEATH, GameModeManager::GameMode::SUDDEN_DEATH);
  replaceWith(templates::kSuddenDeathTournament);
}

void CompetitionGate::wcUnlockMethodCalled() {
  GameConstants::wcUnlock(1);
  GameModeManager::setModes(GameConstants::GameMode::WORLDCUP, GameModeManager::GameMode::WORLDCUP);
  // A later load of the menu scene reads this state and opens the group stage or the knock-outs.
  MenuManager::state = MenuState::WORLDCUP_MENU;
  replaceWith(templates::kWcGroupStage);
}

void CompetitionGate::enterLeague() {
  GameConstants::leaguaeUnlock(1);
  GameModeManager::setModes(GameConstants::GameMode::LEAGUE, GameModeManager::GameMode::LEAGUE);
  replaceWith(templates::kLeaguaeLevelsMenu);
}

}  // namespace dunmarra
