/*
 * Ties each saved list to its file and to its variable in `GameConstants`, and leaves the reading,
 * writing and marking of files to `saveList`, `loadList`, `isUnreadable` and `giveUp`. The group
 * table and the league table pass the same check on the way out and on the way in, so a table that
 * a load would refuse is not written either. The knock-out lists and the squad go without such a
 * check.
 */
#include "state/saves/game_storage.h"

#include "state/game_constants.h"
#include "state/saves/list_file.h"
#include "state/saves/table_check.h"

namespace dunmarra {
namespace {

constexpr std::string_view kGroupsFile = "/wcTeamInfo.dat";
constexpr std::string_view kLastEightFile = "/wcSuper8TeamInfo.dat";
constexpr std::string_view kSemiFinalsFile = "/wcSFTeamInfo.dat";
constexpr std::string_view kFinalFile = "/wcfinalTeamInfo.dat";
constexpr std::string_view kLeagueFile = "/saveleaguage.dat";
constexpr std::string_view kSquadFile = "/PlayerListInfo.dat";

// The size is compared first, so a table of seven teams fails without a call of `isSoundTable`.
bool isSoundCup(const std::vector<tournamentTeam>& table) {
  return std::ssize(table) == GameConstants::kWorldCupTeams && saves::isSoundTable(table);
}

bool isSoundLeague(const std::vector<leaguaeTeam>& table) {
  return std::ssize(table) == GameConstants::kLeagueTeams && saves::isSoundTable(table);
}

}  // namespace

void GameStorage::wcSave(const std::vector<tournamentTeam>& list) {
  saveList(kGroupsFile, list, isSoundCup);
}

Loaded GameStorage::wcLoad() {
  return loadList(kGroupsFile, GameConstants::wcPlayingTeams, isSoundCup);
}

void GameStorage::wcS8Save(const std::vector<tournamentTeam>& list) {
  saveList(kLastEightFile, list);
}

Loaded GameStorage::wcS8Load() {
  return loadList(kLastEightFile, GameConstants::wcKOTeams);
}

// Writes the file that `wcSFLoad` reads, although the two names differ.
void GameStorage::wcS4Save(const std::vector<tournamentTeam>& list) {
  saveList(kSemiFinalsFile, list);
}

Loaded GameStorage::wcSFLoad() {
  return loadList(kSemiFinalsFile, GameConstants::wcSFTeams);
}

void GameStorage::wcFinalSave(const std::vector<tournamentTeam>& list) {
  saveList(kFinalFile, list);
}

Loaded GameStorage::wcFinalLoad() {
  return loadList(kFinalFile, GameConstants::wcFinalTeams);
}

void GameStorage::SaveLeaguae(const std::vector<leaguaeTeam>& list) {
  saveList(kLeagueFile, list, isSoundLeague);
}

Loaded GameStorage::LoadLeaguae() {
  return loadList(kLeagueFile, GameConstants::leaguaePlayingTeams, isSoundLeague);
}

bool GameStorage::wcUnreadable() {
  return isUnreadable(kGroupsFile) || isUnreadable(kSemiFinalsFile) || isUnreadable(kFinalFile);
}

// Looks up the mark that the last load left and reads no file, so it is false before the first
// load.
bool GameStorage::leaguaeUnreadable() {
  return isUnreadable(kLeagueFile);
}

void GameStorage::wcGiveUp() {
  for (const std::string_view file : {kGroupsFile, kSemiFinalsFile, kFinalFile}) giveUp(file);
}

// Drops only the mark. The file stays on disk until a later save writes over it.
void GameStorage::leaguaeGiveUp() {
  giveUp(kLeagueFile);
}

void PlayerListStorage::plistSave(const std::vector<TeamManagement>& list) {
  saveList(kSquadFile, list);
}

Loaded PlayerListStorage::plistLoad() {
  return loadList(kSquadFile, GameConstants::teamPlayerList);
}

}  // namespace dunmarra
