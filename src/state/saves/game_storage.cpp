#include "state/saves/game_storage.h"

#include "state/game_constants.h"
#include "state/saves/list_file.h"

namespace dunmarra {
namespace {

constexpr std::string_view kGroupsFile = "/wcTeamInfo.dat";
constexpr std::string_view kLastEightFile = "/wcSuper8TeamInfo.dat";
constexpr std::string_view kSemiFinalsFile = "/wcSFTeamInfo.dat";
constexpr std::string_view kFinalFile = "/wcfinalTeamInfo.dat";
constexpr std::string_view kLeagueFile = "/saveleaguage.dat";
constexpr std::string_view kSquadFile = "/PlayerListInfo.dat";

}  // namespace

void GameStorage::wcSave(const std::vector<tournamentTeam>& list) {
  saveList(kGroupsFile, list);
}

void GameStorage::wcLoad() {
  loadList(kGroupsFile, GameConstants::wcPlayingTeams);
}

void GameStorage::wcS8Save(const std::vector<tournamentTeam>& list) {
  saveList(kLastEightFile, list);
}

void GameStorage::wcS8Load() {
  loadList(kLastEightFile, GameConstants::wcKOTeams);
}

void GameStorage::wcS4Save(const std::vector<tournamentTeam>& list) {
  saveList(kSemiFinalsFile, list);
}

void GameStorage::wcSFLoad() {
  loadList(kSemiFinalsFile, GameConstants::wcSFTeams);
}

void GameStorage::wcFinalSave(const std::vector<tournamentTeam>& list) {
  saveList(kFinalFile, list);
}

void GameStorage::wcFinalLoad() {
  loadList(kFinalFile, GameConstants::wcFinalTeams);
}

void GameStorage::SaveLeaguae(const std::vector<leaguaeTeam>& list) {
  saveList(kLeagueFile, list);
}

void GameStorage::LoadLeaguae() {
  loadList(kLeagueFile, GameConstants::leaguaePlayingTeams);
}

void PlayerListStorage::plistSave(const std::vector<TeamManagement>& list) {
  saveList(kSquadFile, list);
}

void PlayerListStorage::plistLoad() {
  loadList(kSquadFile, GameConstants::teamPlayerList);
}

}  // namespace dunmarra
