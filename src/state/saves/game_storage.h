#pragma once

#include <vector>

#include "state/records.h"

// Each save writes the given list to its file. Each load replaces its list in `GameConstants`, and leaves it as it
// is when the file is missing or damaged.
namespace dunmarra {

struct GameStorage {
  /// `wcPlayingTeams`
  static void wcSave(const std::vector<tournamentTeam>& list);
  static void wcLoad();
  /// `wcKOTeams`
  static void wcS8Save(const std::vector<tournamentTeam>& list);
  static void wcS8Load();
  /// `wcSFTeams`
  static void wcS4Save(const std::vector<tournamentTeam>& list);
  static void wcSFLoad();
  /// `wcFinalTeams`
  static void wcFinalSave(const std::vector<tournamentTeam>& list);
  static void wcFinalLoad();
  /// `leaguaePlayingTeams`
  static void SaveLeaguae(const std::vector<leaguaeTeam>& list);
  static void LoadLeaguae();
};

struct PlayerListStorage {
  /// `teamPlayerList`, whatever the number of members in the file.
  static void plistSave(const std::vector<TeamManagement>& list);
  static void plistLoad();
};

}  // namespace dunmarra
