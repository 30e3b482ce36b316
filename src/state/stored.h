#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/storage/prefs.h"

/// The stored preferences of the shared state, each with its key and its default in one place.
namespace dunmarra::stored {

struct Int {
  std::string_view key;
  int fallback = 0;
  /// It is read as 0 to a billion, whatever the file says, so that more can always be added.
  bool isCount = false;

  int get() const {
    constexpr int kLargestCount = 1'000'000'000;
    const int value = prefs::getInt(key, fallback);
    return isCount ? std::clamp(value, 0, kLargestCount) : value;
  }
  /// A flag counts only at exactly 1.
  bool isOn() const { return get() == 1; }
  /// Leaves the writing to the next save.
  void set(int value) const { prefs::setInt(key, value); }
  void save(int value) const {
    set(value);
    prefs::save();
  }
  /// For a count. Saves the sum.
  void add(int amount) const { save(get() + amount); }
};

constexpr Int count(std::string_view key, int fallback = 0) {
  return {key, fallback, true};
}

struct Float {
  std::string_view key;
  float fallback = 0;

  float get() const { return prefs::getFloat(key, fallback); }
  void set(float value) const { prefs::setFloat(key, value); }
};

struct Text {
  std::string_view key;
  std::string_view fallback;

  std::string get() const { return prefs::getString(key, fallback); }
  void set(std::string_view value) const { prefs::setString(key, value); }
  void save(std::string_view value) const {
    set(value);
    prefs::save();
  }
};

// Economy and settings
inline constexpr Int kCoins{"COINS_KEY", 200};
inline constexpr Int kAdsOn{"ADS_KEY", 1};
inline constexpr Int kAppRated{"isAppRate"};
inline constexpr Int kSoundOn{"soundEnabled", 1};
inline constexpr Int kFacebookSharing{"FacebookSharing", 1};
inline constexpr Int kLanguage{"MyLanguage"};
inline constexpr Int kMatchLengthFactor{"GamePlayTimeCounter", 6};

// Profile and own team
inline constexpr Int kReachedMainMenu{"FirstMatch"};
inline constexpr Text kPlayerName{"playerName", "Name"};
inline constexpr Text kPlayerAge{"playerAge"};
inline constexpr Text kPlayerCountry{"playerCountry"};
inline constexpr Int kTeamNumber{"mySelectedTeam", 1};
inline constexpr Text kTeamName{"myteamName"};
inline constexpr Text kClubName{"clubName", "RMD"};

// Kit and looks
inline constexpr Int kKitShirt{"playerShirt", 1};
inline constexpr Int kKitShorts{"playerShort", 1};
inline constexpr Int kKitSkin{"playerSkin", 1};
inline constexpr Int kKitShoes{"playerShoes", 1};
inline constexpr Int kSelectedGloves{"gloves_", 1};
inline constexpr Int kSelectedBody{"Body_", 1};
inline constexpr Text kBeard{"Beard"};
inline constexpr Text kHair{"Hairs"};
inline constexpr Text kMoustache{"Moustache"};
inline constexpr Text kSkin{"Skin", "1"};
inline constexpr Text kGloves{"Gloves", "1"};
inline constexpr Text kShorts{"Shorts", "1"};
inline constexpr Text kTattoo{"Tattoo", "0"};

// Strengths
inline constexpr Float kPerformance{"Performance", 0.5F};
inline constexpr Float kSpeed{"Speed", 30};
inline constexpr Float kDefence{"Defence", 30};
inline constexpr Float kAttack{"Attack", 30};
inline constexpr Float kKick{"Kick", 30};

// Competitions
inline constexpr Int kLadderPaid{"KO_Unlock"};
inline constexpr Int kLadderStep{"SuddenDeathMatchNumber", 1};
inline constexpr Int kLadderMatchWon{"isSuddenMatchWinner", 1};
inline constexpr Int kWorldCupPaid{"WorldCupUnlock"};
inline constexpr Int kWorldCupSaved{"wcSave"};
inline constexpr Int kWorldCupGroupMatches{"wcMatchNumber"};
inline constexpr Int kWorldCupKnockOutMatches{"wcKOMatchNumber"};
inline constexpr Text kWorldCupWinningTeam{"WinningTeam"};
inline constexpr Int kLeagueSaved{"leaguaeSave"};
inline constexpr Int kLeagueMatches{"leaguaeMatchNumber"};
// On from a competition's last match until its final dialog has paid, so that quitting in between loses no prize.
inline constexpr Int kLadderPrizeDue{"koPrizeDue"};
inline constexpr Int kWorldCupPrizeDue{"wcPrizeDue"};
inline constexpr Int kLeaguePrizeDue{"leaguaePrizeDue"};

// Written by the match, and read by nothing but the match
inline constexpr Text kDifficulty{"LevelOfDifficulty"};
inline constexpr Text kNeverPlayed{"NeverPlayed"};
inline constexpr Int kLastScoreOwn{"ScoreLocal"};
inline constexpr Int kLastScoreOther{"ScoreVisit"};
inline constexpr Int kWinningStreak{"ContinounsMatchedWon"};

// The friendly between national teams
inline constexpr Text kKindOfCompetition{"KindCompetition"};
inline constexpr Text kHomeNation{"Local"};
inline constexpr Text kVisitingNation{"Visit"};
inline constexpr Text kCupNation{"CupTeam"};

// The daily challenge
inline constexpr Int kChallengeOffered{"refresh"};
inline constexpr Text kChallengeDate{"PlayDate", "07/02/2017 15:42:32"};
inline constexpr Text kNextChallengeDate{"NextDate"};

// Counters
inline constexpr Int kMatchesPlayed = count("MatchesPlayed");
inline constexpr Int kMatchesWon = count("MatchesWon");
inline constexpr Int kMatchesWonByDirector = count("MatchedWon");
inline constexpr Int kChallengesWon = count("WinChallenges");
inline constexpr Int kChallengesPlayed = count("PlayedChallenges");
inline constexpr Int kMaximumLevelPlayed = count("MaximumLevelPlayed");
// The blank at the end is part of the key.
inline constexpr Int kInitialMaximumLevelPlayed = count("initialMaximumLevelPlayed ");

}  // namespace dunmarra::stored
