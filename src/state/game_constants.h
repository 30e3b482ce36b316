#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/records.h"

namespace dunmarra {

/// The state that screens, match and competitions hand each other, the game's prices and prizes, and the way to most
/// of the stored preferences.
struct GameConstants {
  enum class GameMode { QUICK_MATCH, DAILY_CHALLENGE, SUDDEN_DEATH, WORLDCUP, LEAGUE, TUTORIAL, MAP };
  enum class Winner { PLAYER, AI, DRAW };
  enum class msg { draw, notdraw };

  // The match being set up or played, and the last result

  static inline GameMode mode = GameMode::QUICK_MATCH;
  static inline Winner winner = Winner::PLAYER;
  static inline msg message = msg::draw;
  static inline std::string managerAdvice;
  static inline int totalConsecutiveLoses = 0;
  static inline int currentRound = 1;
  static inline int totRounds = 3;
  static inline int totTime = 20;
  static inline bool isHalfTimeAnimationRunning = false;
  static inline int matchesNeedToUpgradeLevel = 5;
  static inline int MapLevelNo = 0;
  static inline int MaximumLevelPlayed = 0;
  static inline int initialMaximumLevelPlayed = 0;

  // Strengths, which the match reads on a scale of 0 to 100

  static inline float PLAYER_ATTACK_VALUE = 0;
  static inline float PLAYER_DEFENCE_VALUE = 10;
  static inline float PLAYER_SPEED_VALUE = 70;
  static inline float PLAYER_KICK_VALUE = 2;
  static inline float PLAYER_PERFORMANCE_VALUE = 70;
  static inline float ENEMY_ATTACK_VALUE = 60;
  static inline float ENEMY_DEFENCE_VALUE = 60;
  static inline float ENEMY_SPEED_VALUE = 20;
  static inline float ENEMY_QUICKNESS_VALUE = 50;
  static inline float ENEMY_KICK_VALUE = 20;

  /// Each stores its own-team value.
  static void setSpeed();
  static void setDefence();
  static void setAttack();
  static void setKick();
  static void setPerformance();
  /// Each loads its own-team value.
  static void getSpeed();
  static void getDefence();
  static void getAttack();
  static void getKick();
  static void getPerformance();
  /// Loads the performance. Each attribute becomes that, or what was bought in the gym where that is more.
  static void loadAllPlayerGymValues();

  // The squad

  static constexpr int kSquadSize = 15;
  /// Starters at 0 to 9, substitutes after them.
  static inline std::vector<TeamManagement> teamPlayerList;
  static constexpr std::array PlayerPrice{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 200, 300, 400, 500, 600};
  static void unlockPlayers();

  // Coins

  /// What is missing for the purchase that was just refused.
  static inline int neededCoins = 0;
  static constexpr int CoinsEarnQuickMatchWin = 100;
  static constexpr int coinsDrawMatch = 10;

  static int getCoins();
  /// Sets the balance, never below 0, and saves it.
  static void updateCoins(int coins);
  static void addCoins(int coins);
  /// Takes the price from the balance. Where that is short it takes nothing, sets `neededCoins` and gives false.
  static bool spendCoins(int price);

  static constexpr std::string_view INAPPKEY_REMOVEADS = "com.kelda.sports.disableads";
  static constexpr std::string_view INAPPKEY_PILE_OF_COINS = "com.kelda.sports.pileofcoins";
  static constexpr std::string_view INAPPKEY_BAG_OF_COINS = "com.kelda.sports.bagofcoins";
  static constexpr std::string_view INAPPKEY_SACK_OF_COINS = "com.kelda.sports.sackofcoins";
  static constexpr std::string_view INAPPKEY_PITCHER_OF_COINS = "com.kelda.sports.pitcherofcoins";
  static constexpr std::string_view INAPPKEY_TRUNK_OF_COINS = "com.kelda.sports.trunkofcoins";

  static void unlockItem(std::string_view key);
  static bool isItemUnlocked(std::string_view key);

  // The world cup

  static constexpr int kWorldCupTeams = 8;
  static constexpr int wcTotalMatches = 3;
  static constexpr int wcTournamentEntryFees = 150;
  static constexpr int totalCoinEarnWCMatchWin = 100;
  static constexpr int coinsToWinCup = 300;
  static constexpr int coinsToLooseCup = 100;
  static constexpr int coinsEarnWCMatchWin = 10;
  static constexpr int coinsEarnWCMatchDraw = 0;
  static constexpr int coinsEarnWCMatchLose = 0;
  static constexpr int wcMatchWinPoints = 2;
  static constexpr int wcMatchDrawPoints = 1;
  static constexpr int wcMatchLosePoints = 0;
  static constexpr int coinsToRestartwcMatch = 100;

  static inline std::vector<tournamentTeam> wcPlayingTeams;
  static inline std::vector<tournamentTeam> wcSFTeams;
  static inline std::vector<tournamentTeam> wcFinalTeams;
  static inline std::vector<tournamentTeam> wcKOTeams;
  static inline int wcMatchNumber = 0;
  static inline int wcknockoutMatch = 0;
  static inline int wctournamentSave = 0;
  static inline std::string winningTeamName;
  static inline std::string tournamentOppenentTeam;
  /// Chosen by the world-cup and the league screens alike.
  static inline std::string OpponentTeamName;

  /// 1 once the entry fee is paid.
  static void wcUnlock(int paid);
  static int isWC_Unlocked();
  static void wcSavetournamentStaticVariablesValue();
  /// A saved cup whose table is lost counts as not yet drawn; its entry stays paid.
  static void wcLoadtournamentStaticVariablesValue();
  static void wcSaveWinningTeam();
  static void wcLoadWinningTeam();
  static void wcQuitAndResetStaticVariables();

  // The league

  static constexpr int kLeagueTeams = 10;
  static constexpr int leaguaeTotalMatches = 9;
  static constexpr int leaguaeEntryFees = 150;
  static constexpr int coinsToWinLeaguae = 200;
  static constexpr int coinsEarnLeaguaeMatchWin = 150;
  static constexpr int coinsEarnLeaguaeMatchDraw = 5;
  static constexpr int coinsEarnLeaguaeMatchLose = 0;
  static constexpr int leaguaeMatchWinPoints = 2;
  static constexpr int leaguaeMatchDrawPoints = 1;
  static constexpr int leaguaeMatchLosePoints = 0;
  static constexpr int coinsToRestartKnockoutMatch = 100;

  static inline std::vector<leaguaeTeam> leaguaePlayingTeams;
  static inline int leaguaeMatchNumber = 0;
  static inline int leaguaeSave = 0;
  static inline std::string leaguaeOppenentTeam;

  /// The league and the world cup share one paid-entry flag.
  static void leaguaeUnlock(int paid) { wcUnlock(paid); }
  static int isLeaguae_Unlocked() { return isWC_Unlocked(); }
  static void SaveleaguaeStaticVariablesValue();
  /// A saved league whose table is lost counts as not yet drawn.
  static void LoadleaguaeStaticVariablesValue();
  static void leaguaeQuitAndResetStaticVariables();

  // The knock-out ladder

  static constexpr int suddenDeathTotalMatches = 8;
  static constexpr int suddenDeathTournamentEntryFees = 100;
  static constexpr int totalCoinEarnKOMatchWin = 800;
  static constexpr int coinsToWinSuddenDeathTournament = 100;
  static constexpr int coinsToWinSuddenDeathMatch = 100;
  static constexpr int coinsToRestartSuddenDeathMatch = 100;

  /// The step still to be played, from 1.
  static inline int suddenDeathMatchNumber = 1;
  static inline int isSuddenMatchWinner = 0;

  static void koUnlock(int paid);
  static int isKO_Unlocked();
  static void saveSuddenDeathTournament();
  static void LoadSuddenDeathTournament();
  /// `suddenDeathMatchNumber` keeps its value until the next load.
  static void SuddenDeathQuitAndResetStaticVariables();

  /// Abandons all three competitions.
  static void resetTournaments();

  // Counters

  static int totalNumberOfMatchesPlayed();
  static void recordAMatchPlay();
  /// As the match-end screens count them. The match director has a count of its own in `ControllerScript`.
  static int totalNumberOfMatchesWon();
  static void recordAMatchWon();
  static int getTotalWinsChallenges();
  static void setTotalWinsChallenges(int wins);
  static int getTotalPlayedChallenges();
  static void setTotalPlayedChallenges(int played);
  static int getMaximumLevelPlayed();
  static void saveMaximumLevelPlayed(int num);
  static int getinitialMaximumLevelPlayed();
  static void saveinitialMaximumLevelPlayed(int num);

  // Profile and own team

  static std::string getPlayerName();
  static std::string getPlayerAge();
  static std::string getPlayerCountry();
  static std::string getClubName();
  /// From and into `ControllerScript::team1` and `team1Name`.
  static void saveMySelectedTeam();
  static void loadMySelectedTeam();

  // Kit and looks

  static void savePlayerShirt(int number);
  static int loadPlayerShirt();
  static void savePlayerShort(int number);
  static int loadPlayerShort();
  static void savePlayerSkin(int number);
  static int loadPlayerSkin();
  static void savePlayerShoes(int number);
  static int loadPlayerShoes();
  static void setSelectedGloves(int number);
  static int getSelectedGloves();
  static void setSelectedBody(int number);
  static int getSelectedBody();

  static void setBeard(std::string_view itemName);
  static std::string getBeard();
  static void setHair(std::string_view itemName);
  static std::string getHair();
  static void setMoustache(std::string_view itemName);
  static std::string getMoustache();
  static void setSkin(std::string_view itemName);
  static std::string getSkin();
  static void setGloves(std::string_view itemName);
  static std::string getGloves();
  static void setShorts(std::string_view itemName);
  static std::string getShorts();
  static void setTattoo(std::string_view itemName);
  static std::string getTattoo();

  // Settings

  static constexpr std::array<std::string_view, 8> lang{"ENGLISH", "FRENCH",   "CHINESE", "SPANISH",
                                                        "GERMAN",  "JAPANESE", "RUSSIAN", "ITALIAN"};
  static void saveMyLanguage(int index);
  /// Always an index into `lang`.
  static int loadMyLanguage();
  static bool shouldDisplayAds();
  static void turnOffAds();
  /// Links from the settings file; empty when there is none.
  static std::string ratepopubUrl();
  static std::string shareFacebook();

  // No screen uses these at present. See `legacy/`.

  /// Selects the device's language where the game has it.
  static void getSystemLanguage();
  static bool isSoundOn();
  static bool shoudDisplayAds() { return shouldDisplayAds(); }
  static void disableAds() { turnOffAds(); }
  static void resetEverything();
  static void unlockKnockout();
  static bool isKnockoutUnlocked();
  static void unLockTournament();
  static bool isTournamentUnlock();
};

}  // namespace dunmarra
