/*
 * Keeps the world cup, the league and the knock-out ladder in step between the static fields of
 * `GameConstants` and storage. The cup and the league each split their state in two: flags and
 * counters in `stored`, team tables in `GameStorage`. Saving writes both halves under one
 * transaction, and loading undraws the competition when the table it ends up with has the wrong
 * number of teams. Both loads read nothing further unless the saved flag is 1. The ladder has no
 * table, so its progress is one stored step.
 */
#include "platform/base/log.h"
#include "platform/storage/transaction.h"
#include "state/game_constants.h"
#include "state/saves/game_storage.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

// A table of fewer rows has not been drawn yet.
constexpr size_t kFewestRowsToSave = 2;

// Leaves `kWorldCupPaid` alone, so a cup whose table is lost can be drawn again on the same entry;
// `wcQuitAndResetStaticVariables` clears that flag separately.
void undrawWorldCup() {
  GameConstants::wcPlayingTeams.clear();
  GameConstants::wcSFTeams.clear();
  GameConstants::wcKOTeams.clear();
  GameConstants::wcFinalTeams.clear();
  GameConstants::wcMatchNumber = 0;
  GameConstants::wcknockoutMatch = 0;
  GameConstants::wctournamentSave = 0;
  stored::kWorldCupSaved.set(0);
  stored::kWorldCupGroupMatches.set(0);
  stored::kWorldCupKnockOutMatches.set(0);
  stored::kWorldCupWinningTeam.set("");
  stored::kWorldCupPrizeDue.set(0);
  GameStorage::wcGiveUp();
}

}  // namespace

// The world cup

void GameConstants::wcUnlock(int paid) {
  stored::kWorldCupPaid.set(paid);
}

int GameConstants::isWC_Unlocked() {
  return stored::kWorldCupPaid.get();
}

void GameConstants::wcSavetournamentStaticVariablesValue() {
  // Counters saved without their tables would not match them once the files read again.
  if (wcPlayingTeams.size() < kFewestRowsToSave || GameStorage::wcUnreadable()) return;
  // Held until the function returns, so it also spans the winning team's name saved last.
  const Transaction countersWithTables;
  stored::kWorldCupSaved.set(1);
  stored::kWorldCupGroupMatches.set(wcMatchNumber);
  stored::kWorldCupKnockOutMatches.set(wcknockoutMatch);
  GameStorage::wcSave(wcPlayingTeams);
  GameStorage::wcS4Save(wcSFTeams);
  GameStorage::wcFinalSave(wcFinalTeams);
  wcSaveWinningTeam();
}

void GameConstants::wcLoadtournamentStaticVariablesValue() {
  wctournamentSave = stored::kWorldCupSaved.get();
  if (wctournamentSave != 1) return GameStorage::wcGiveUp();
  wcMatchNumber = stored::kWorldCupGroupMatches.get();
  wcknockoutMatch = stored::kWorldCupKnockOutMatches.get();
  // The table goes only where a file says so: one that cannot be read just now may well be whole.
  const Loaded groups = GameStorage::wcLoad();
  if (groups == Loaded::Missing) wcPlayingTeams.clear();
  GameStorage::wcSFLoad();
  GameStorage::wcFinalLoad();
  // The counters were read before this check, and undrawing puts them back to 0. Seven rows are
  // undrawn, and so is a missing table, cleared to 0 rows above. An unreadable one keeps its
  // counters and whatever rows are in memory.
  if (groups != Loaded::Unreadable && wcPlayingTeams.size() != kWorldCupTeams) undrawWorldCup();
  // Comes after the check because undrawing rewrites the stored name, which this read then brings
  // into the field.
  wcLoadWinningTeam();
}

void GameConstants::wcSaveWinningTeam() {
  stored::kWorldCupWinningTeam.set(winningTeamName);
}

void GameConstants::wcLoadWinningTeam() {
  winningTeamName = stored::kWorldCupWinningTeam.get();
}

void GameConstants::wcQuitAndResetStaticVariables() {
  undrawWorldCup();
  wcUnlock(0);
}

// The league

void GameConstants::SaveleaguaeStaticVariablesValue() {
  log::debug(" save tournmanet values visitin team . {}   match number {}", leaguaePlayingTeams.size(),
             leaguaeMatchNumber);
  // Returning before the flag is written keeps an undrawn league, with 0 or 1 rows, from being
  // marked as saved.
  if (leaguaePlayingTeams.size() < kFewestRowsToSave || GameStorage::leaguaeUnreadable()) return;
  const Transaction counterWithTable;
  stored::kLeagueSaved.set(1);
  stored::kLeagueMatches.set(leaguaeMatchNumber);
  GameStorage::SaveLeaguae(leaguaePlayingTeams);
}

void GameConstants::LoadleaguaeStaticVariablesValue() {
  leaguaeSave = stored::kLeagueSaved.get();
  if (leaguaeSave != 1) return GameStorage::leaguaeGiveUp();
  leaguaeMatchNumber = stored::kLeagueMatches.get();
  const Loaded table = GameStorage::LoadLeaguae();
  if (table == Loaded::Missing) leaguaePlayingTeams.clear();
  if (table != Loaded::Unreadable && leaguaePlayingTeams.size() != kLeagueTeams) leaguaeQuitAndResetStaticVariables();
}

// The paid entry is not touched here, since the world cup shares it.
void GameConstants::leaguaeQuitAndResetStaticVariables() {
  leaguaePlayingTeams.clear();
  leaguaeMatchNumber = 0;
  leaguaeSave = 0;
  stored::kLeagueSaved.set(0);
  stored::kLeagueMatches.set(0);
  stored::kLeaguePrizeDue.set(0);
  GameStorage::leaguaeGiveUp();
}

// The knock-out ladder

void GameConstants::koUnlock(int paid) {
  stored::kLadderPaid.set(paid);
}

int GameConstants::isKO_Unlocked() {
  return stored::kLadderPaid.get();
}

void GameConstants::saveSuddenDeathTournament() {
  stored::kLadderStep.set(suddenDeathMatchNumber);
}

void GameConstants::LoadSuddenDeathTournament() {
  suddenDeathMatchNumber = stored::kLadderStep.get();
}

void GameConstants::SuddenDeathQuitAndResetStaticVariables() {
  stored::kLadderStep.set(1);
  koUnlock(0);
  isSuddenMatchWinner = 1;
  stored::kLadderMatchWon.set(isSuddenMatchWinner);
  stored::kLadderPrizeDue.set(0);
}

// The shared entry flag is cleared by the world cup's step, not the league's.
void GameConstants::resetTournaments() {
  SuddenDeathQuitAndResetStaticVariables();
  wcQuitAndResetStaticVariables();
  leaguaeQuitAndResetStaticVariables();
}

}  // namespace dunmarra
