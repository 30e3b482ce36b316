#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dunmarra {

using TeamCodes = std::array<std::string_view, 12>;

/// Each is also the name of the team's flag sprite.
inline constexpr TeamCodes kTeamCodes{"RMD", "DTN", "BYN", "BAR", "MNO", "JVS",
                                      "ATL", "LCS", "ARS", "PRS", "MNC", "NPL"};

/// Its place in `kTeamCodes`.
std::optional<int> indexOfTeam(std::string_view code);

/// The teams chosen for the next match, the team tables, the switches between scenes and the user's settings.
struct ControllerScript {
  /// The own team's number and code, and the opponent's number.
  static inline int team1 = 0;
  static inline std::string team1Name;
  static inline int team2 = 0;
  /// After a decided match, until the line-up screen has tired the squad.
  static inline bool isTeamTired = false;
  static inline bool isTorunament = false;
  /// While the HUD's button is held.
  static inline bool sprintEnabled = false;
  static inline bool powerEnabled = false;

  // Teams

  static constexpr TeamCodes clubTeamName = kTeamCodes;
  static constexpr TeamCodes internationalTeams = kTeamCodes;
  /// The opponent pool of the world cup and the four-round tournament, also what the customization screen's arrows
  /// go round. It starts as the team table; the profile takes the user's team out of it for the rest of the run.
  static inline TeamCodes getArrayOfTopInternationalTeams = kTeamCodes;
  static constexpr TeamCodes getArrayOfClubTeams() { return kTeamCodes; }
  static constexpr TeamCodes getArrayOfLeagueTeams() { return kTeamCodes; }

  /// The names and shirt numbers of a new squad.
  static constexpr auto getArrayOfPlayers =
      std::to_array<std::string_view>({"Aidan", "Brian", "Colm", "Dara", "Emil", "Fish", "George", "Harris", "Ivan",
                                       "Mohid", "Klint", "Hasan", "Dino", "Neo", "Owen"});
  static constexpr auto getNumberOfPlayers = std::to_array<std::string_view>(
      {"1", "12", "8", "7", "16", "30", "9", "10", "20", "30", "25", "22", "2", "4", "0"});

  /// The code of a team number. The three competitions count their teams from 0 and the other modes from 1; a number
  /// outside the table wraps into it.
  static std::string teamCode(int teamNumber);
  /// The same code, and for 0 to 12 it also makes that team's strengths the opponent's in `GameConstants`.
  static std::string getTeamNameInt(int TeamNumber);

  // Scenes. Each loader ends any pause, shows the loading screen, and returns before the scene is replaced.

  /// The cut-scene that leads into the match.
  static void LoadGamePlayScene();
  static void LoadTrainingScene();
  static void LoadMainMenuScene();
  /// The career map.
  static void LoadLevelMenuScene();
  static void LoadVictoryMenuScene();

  static void displayTutorial();
  /// After full time: turns the result into the manager's advice and opens the line-up screen.
  static void lineUpMenuCalled();

  // Settings and counters

  static bool isSoundOn();
  /// Also starts or stops the menu music.
  static void toggleSoundOnOff(bool on);
  static bool isFacebookSharingEnabled();
  static void toggleFacebookSharingOnOff(int on);
  /// True once the main menu has been reached, so false on the very first run.
  static bool isPlayingFirstTime();
  static void playedFirstTime();
  static bool hasUserRatedApp();
  static void userHasRatedApp();
  static int totalNumberOfMatchesPlayed();
  /// As the match director counts them. The match-end screens have a count of their own in `GameConstants`.
  static int totalNumberOfMatchesWon();
  static void recordAMatchWon();
  static constexpr int kMostTimeFactor = 6;
  /// The pace of the match clock, always from 1 to `kMostTimeFactor`.
  static int getGamePlayTimeFactor();
  static void setGamePlayTimeFactor(int factor);

  // No screen uses these at present. See `legacy/`.

  static bool isSnowOn();
  static void toggleSnowOnOff(bool on);
  static bool isEveryPlayOn();
  static void toggleisEveryPlayOnOff(int on);
  static std::string_view getSocialSharingMessage();
  static std::array<std::string_view, 9> getArrayOfPlayerNames();
};

}  // namespace dunmarra
