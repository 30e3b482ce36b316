#pragma once

#include <vector>

#include "state/records.h"
#include "state/saves/list_file.h"

// Each save writes the given list to its file. Each load replaces its list in `GameConstants`, and leaves it as it
// is when the file is missing, damaged or cannot be read just now. A group table must have the cup's eight teams and
// a league table the league's ten, each once.
namespace dunmarra {

struct GameStorage {
  /// `wcPlayingTeams`
  static void wcSave(const std::vector<tournamentTeam>& list);
  static Loaded wcLoad();
  /// `wcKOTeams`
  static void wcS8Save(const std::vector<tournamentTeam>& list);
  static Loaded wcS8Load();
  /// `wcSFTeams`
  static void wcS4Save(const std::vector<tournamentTeam>& list);
  static Loaded wcSFLoad();
  /// `wcFinalTeams`
  static void wcFinalSave(const std::vector<tournamentTeam>& list);
  static Loaded wcFinalLoad();
  /// `leaguaePlayingTeams`
  static void SaveLeaguae(const std::vector<leaguaeTeam>& list);
  static Loaded LoadLeaguae();

  /// Whether a file of the cup, or of the league, could not be read at its last load: until it is, nothing that rests
  /// on it may be played, paid or saved. See `isUnreadable`.
  static bool wcUnreadable();
  static bool leaguaeUnreadable();
  /// On a reset, which gives up what the files held.
  static void wcGiveUp();
  static void leaguaeGiveUp();
};

struct PlayerListStorage {
  /// `teamPlayerList`, whatever the number of members in the file.
  static void plistSave(const std::vector<TeamManagement>& list);
  static Loaded plistLoad();
};

}  // namespace dunmarra
