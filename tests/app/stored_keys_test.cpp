/*
 * Checks the spelling of saved keys by loading a fixture of preferences and asking the game for
 * the values. A table ties each key, written out as text, to a function that fetches its value
 * through the game's own constants and accessors; the test then walks the JSON and compares the
 * two. Results waiting to be booked pass through shared game state, so they are restored and
 * copied into a map before the table is built. The preferences have to be loaded before any of
 * this, and at the end the two lists of keys must match as well.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <variant>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ads/ad_constants.h"
#include "ads/analytics/game_analytics_manager.h"
#include "ads/startup/plugin_call_back_manager.h"
#include "competitions/legacy/countries/level_selection_manager.h"
#include "frontend/achievements/achievement_manager.h"
#include "platform/base/paths.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/map_progress.h"
#include "state/result_due.h"
#include "state/stored.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using Json = nlohmann::json;
using Achievement = AchievementManager::AchievementNames;

/// What the game makes of a key: a number, a float or a text, each unlike the key's default.
using Read = std::function<Json()>;

// The key is captured by reference, so it must outlive the Read. Nothing is fetched until the Read
// is called.
Read of(const stored::Int& key) {
  return [key] { return key.get(); };
}
Read of(const stored::Float& key) {
  return [key] { return key.get(); };
}
Read of(const stored::Text& key) {
  return [key] { return key.get(); };
}
// Gives 1 or 0 instead of a bool, because the file's value is compared as JSON, where true does
// not equal the number 1.
Read asFlag(bool (*isOn)()) {
  return [isOn] { return isOn() ? 1 : 0; };
}
Read ofAchievement(Achievement achievement) {
  return [achievement] { return AchievementManager::IsAchievementUnlock(achievement) ? 1 : 0; };
}

/// The matches that wait to be booked as they are put back, field by field, each under its keys' names.
std::map<std::string, Json> resultsWaiting() {
  using Slot = result_due::Slot;
  std::map<std::string, Json> fields;
  // All three slots are restored into the same globals, so the fields of one are copied out before
  // the next restore overwrites them.
  for (const auto& [slot, prefix] : {std::pair{Slot::Due, "resultDue"},
                                     {Slot::HeldForCup, "resultHeldWorldCup"},
                                     {Slot::HeldForLeague, "resultHeldLeague"}}) {
    // An ASSERT cannot be used in a function that returns a value. After a failure the fields are
    // still filled, from whatever the globals hold then.
    EXPECT_TRUE(result_due::restore(slot)) << prefix;
    // The opponent sits in one of two globals, and the mode just restored tells which, so this is
    // worked out after the restore.
    const bool cup = GameConstants::mode == GameConstants::GameMode::WORLDCUP;
    const std::string key = prefix;
    // The saved mode is one above the enumerator: a mode of 2 in memory is compared with a 3 in
    // the file. The fine mode and the winner are compared without such a shift.
    fields.insert(
        {{key + "Mode", static_cast<int>(GameConstants::mode) + 1},
         {key + "FineMode", static_cast<int>(GameModeManager::mode)},
         {key + "Winner", static_cast<int>(GameConstants::winner)},
         {key + "Team2", ControllerScript::team2},
         {key + "Opponent", cup ? GameConstants::tournamentOppenentTeam : GameConstants::leaguaeOppenentTeam}});
  }
  return fields;
}

// A player's saved preferences hold the keys as they were spelt when they were saved: a key renamed in the game
// loses what it held. The file in the fixtures is one such, with every key that the game reads.
TEST(StoredKeys, EveryKeyOfASavedFileIsReadAsItIsSpelt) {
  namespace fs = std::filesystem;
  const std::string saved = test::fixture("saves/prefs.json");
  // Without overwrite_existing the copy would throw if the data folder already held a prefs.json.
  // It must come before the load, which replaces what the game has in memory.
  fs::copy_file(saved, paths::dataFolder() + "/prefs.json", fs::copy_options::overwrite_existing);
  prefs::load();

  // Restored once, up front; the table looks the fields up in this map and does not touch the
  // game's state again.
  const std::map<std::string, Json> due = resultsWaiting();
  // The Reads made here refer to `due`, which therefore has to live as long as the table. A
  // misspelt field makes at() throw and so fails the test.
  const auto fromDue = [&due](const char* key) { return Read([&due, key] { return due.at(key); }); };
  // The keys are spelt out here on purpose and not taken from the constants, or a renamed constant
  // would agree with itself. Odd spellings have to stay as they are, down to the space that ends
  // "initialMaximumLevelPlayed ". The order of the entries does not matter, since the map sorts
  // them. Of two entries with the same key one would be dropped without a word.
  const std::map<std::string, Read> reads{
      {"ADS_KEY", of(stored::kAdsOn)},
      {"Attack", of(stored::kAttack)},
      {"Beard", of(stored::kBeard)},
      {"Body_", of(stored::kSelectedBody)},
      {"COINS_KEY", of(stored::kCoins)},
      {"ContinounsMatchedWon", of(stored::kWinningStreak)},
      {"CupTeam", of(stored::kCupNation)},
      {"DRAWAMATCH", ofAchievement(Achievement::DRAWAMATCH)},
      {"Defence", of(stored::kDefence)},
      {"EARN1000COINS", ofAchievement(Achievement::EARN1000COINS)},
      {"FacebookSharing", of(stored::kFacebookSharing)},
      {"FirstMatch", of(stored::kReachedMainMenu)},
      {"GamePlayTimeCounter", of(stored::kMatchLengthFactor)},
      {"Gloves", of(stored::kGloves)},
      {"HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_2", [] { return LevelSelectionManager::highestUnlockedCountryForMap(2); }},
      {"HIGHEST_UNLOCKED_MAP", [] { return LevelSelectionManager::highestUnlockedMap(); }},
      {"Hairs", of(stored::kHair)},
      {"KNOCKOUT", asFlag(GameConstants::isKnockoutUnlocked)},
      {"KO_Unlock", of(stored::kLadderPaid)},
      {"Kick", of(stored::kKick)},
      {"KindCompetition", of(stored::kKindOfCompetition)},
      {"LevelOfDifficulty", of(stored::kDifficulty)},
      {"Local", of(stored::kHomeNation)},
      {"MAKE10GOALS", ofAchievement(Achievement::MAKE10GOALS)},
      {"MAKE7GOALS", ofAchievement(Achievement::MAKE7GOALS)},
      {"MapStars_3", [] { return map_progress::stars(3); }},
      {"MatchedWon", of(stored::kMatchesWonByDirector)},
      {"MatchesPlayed", of(stored::kMatchesPlayed)},
      {"MatchesWon", of(stored::kMatchesWon)},
      {"MaximumLevelPlayed", of(stored::kMaximumLevelPlayed)},
      {"Moustache", of(stored::kMoustache)},
      {"MyLanguage", of(stored::kLanguage)},
      {"NeverPlayed", of(stored::kNeverPlayed)},
      {"NextDate", of(stored::kNextChallengeDate)},
      {"NumberOfUnlockedAchievements", [] { return AchievementManager::getTotalNumberOfAchievementsUnlocked(); }},
      {"Performance", of(stored::kPerformance)},
      {"PlayDate", of(stored::kChallengeDate)},
      {"PlayedChallenges", of(stored::kChallengesPlayed)},
      {"RATE_KEY", asFlag(AdConstants::shouldDisplayRateMenu)},
      {"SELECTED_OWN_TEAM", [] { return LevelSelectionManager::selectedOwnTeam(); }},
      {"STARS_Chile", [] { return LevelSelectionManager::getStarsForCountry("Chile"); }},
      {"ScoreLocal", of(stored::kLastScoreOwn)},
      {"ScoreVisit", of(stored::kLastScoreOther)},
      {"Shorts", of(stored::kShorts)},
      {"Skin", of(stored::kSkin)},
      {"Speed", of(stored::kSpeed)},
      {"SuddenDeathMatchNumber", of(stored::kLadderStep)},
      {"TOURNAMENT", asFlag(GameConstants::isTournamentUnlock)},
      {"Tattoo", of(stored::kTattoo)},
      {"UNLOCKKNOCKOUT", ofAchievement(Achievement::UNLOCKKNOCKOUT)},
      {"UNLOCKTOURNAMENT", ofAchievement(Achievement::UNLOCKTOURNAMENT)},
      {"UserCount", [] { return PluginCallBackManager::getRateDialogMethodology(); }},
      {"Visit", of(stored::kVisitingNation)},
      {"WIN10MATCHES", ofAchievement(Achievement::WIN10MATCHES)},
      {"WIN5CONTINOUSMATHCES", ofAchievement(Achievement::WIN5CONTINOUSMATHCES)},
      {"WINKNOCKOUT", ofAchievement(Achievement::WINKNOCKOUT)},
      {"WINLEAGUAE", ofAchievement(Achievement::WINLEAGUAE)},
      {"WINTOURNAMENT", ofAchievement(Achievement::WINTOURNAMENT)},
      {"WinChallenges", of(stored::kChallengesWon)},
      {"WinningTeam", of(stored::kWorldCupWinningTeam)},
      {"WorldCupUnlock", of(stored::kWorldCupPaid)},
      {"clubName", of(stored::kClubName)},
      {"gloves_", of(stored::kSelectedGloves)},
      {"initialMaximumLevelPlayed ", of(stored::kInitialMaximumLevelPlayed)},
      {"isAppRate", asFlag(ControllerScript::hasUserRatedApp)},
      {"isEveryPlayOn", asFlag(ControllerScript::isEveryPlayOn)},
      {"isSuddenMatchWinner", of(stored::kLadderMatchWon)},
      // Either reads 1 once the moment has been sent.
      {"isUserCompleteingMatchFirstTime",
       [] { return GameAnalyticsManager::isUserCompleteingMatchFirstTime() ? 0 : 1; }},
      {"isUserPlayingMatchFirstTime", [] { return GameAnalyticsManager::isUserPlayingFirstTime() ? 0 : 1; }},
      {"koPrizeDue", of(stored::kLadderPrizeDue)},
      {"leaguaeMatchNumber", of(stored::kLeagueMatches)},
      {"leaguaePrizeDue", of(stored::kLeaguePrizeDue)},
      {"leaguaeSave", of(stored::kLeagueSaved)},
      {"mySelectedTeam", of(stored::kTeamNumber)},
      {"myteamName", of(stored::kTeamName)},
      {"playerAge", of(stored::kPlayerAge)},
      {"playerCountry", of(stored::kPlayerCountry)},
      {"playerLevel", [] { return AchievementManager::getPlayerLevel(); }},
      {"playerName", of(stored::kPlayerName)},
      {"playerShirt", of(stored::kKitShirt)},
      {"playerShoes", of(stored::kKitShoes)},
      {"playerShort", of(stored::kKitShorts)},
      {"playerSkin", of(stored::kKitSkin)},
      {"refresh", of(stored::kChallengeOffered)},
      {"resultDueFineMode", fromDue("resultDueFineMode")},
      {"resultDueMode", fromDue("resultDueMode")},
      {"resultDueOpponent", fromDue("resultDueOpponent")},
      {"resultDueTeam2", fromDue("resultDueTeam2")},
      {"resultDueWinner", fromDue("resultDueWinner")},
      {"resultHeldLeagueFineMode", fromDue("resultHeldLeagueFineMode")},
      {"resultHeldLeagueMode", fromDue("resultHeldLeagueMode")},
      {"resultHeldLeagueOpponent", fromDue("resultHeldLeagueOpponent")},
      {"resultHeldLeagueTeam2", fromDue("resultHeldLeagueTeam2")},
      {"resultHeldLeagueWinner", fromDue("resultHeldLeagueWinner")},
      {"resultHeldWorldCupFineMode", fromDue("resultHeldWorldCupFineMode")},
      {"resultHeldWorldCupMode", fromDue("resultHeldWorldCupMode")},
      {"resultHeldWorldCupOpponent", fromDue("resultHeldWorldCupOpponent")},
      {"resultHeldWorldCupTeam2", fromDue("resultHeldWorldCupTeam2")},
      {"resultHeldWorldCupWinner", fromDue("resultHeldWorldCupWinner")},
      {"snowEnabled", asFlag(ControllerScript::isSnowOn)},
      {"soundEnabled", asFlag(ControllerScript::isSoundOn)},
      {"userConsent", asFlag(AdConstants::userConsentFunc)},
      {"wcKOMatchNumber", of(stored::kWorldCupKnockOutMatches)},
      {"wcMatchNumber", of(stored::kWorldCupGroupMatches)},
      {"wcPrizeDue", of(stored::kWorldCupPrizeDue)},
      {"wcSave", of(stored::kWorldCupSaved)},
  };

  std::stringstream text;
  // Parsed from the fixture and not from the copy, so the expected values do not depend on what
  // the game does with its own file. A file that cannot be opened leaves the text empty, and the
  // parse then throws.
  text << std::ifstream(saved).rdbuf();
  const Json file = Json::parse(text.str());
  std::vector<std::string> inFile;
  for (const auto& [key, value] : file.items()) {
    // Noted before the skip below, so that a key missing from the table still shows up in the last
    // comparison instead of making at() throw.
    inFile.push_back(key);
    if (!reads.contains(key)) continue;
    // The parser holds 0.1 as a double, while the game holds the nearest float, which widens to
    // about 0.100000001. An exact comparison of the two would fail, so both are narrowed to float
    // first.
    if (value.is_number_float()) {
      EXPECT_FLOAT_EQ(reads.at(key)().get<float>(), value.get<float>()) << '"' << key << '"';
    } else {
      EXPECT_EQ(reads.at(key)(), value) << '"' << key << '"';
    }
  }
  std::vector<std::string> read;
  for (const auto& [key, _] : reads) read.push_back(key);
  // Both lists are sorted, as a JSON object of this library keeps its keys in a std::map too. They
  // differ as soon as a key is on one side alone, which also catches an entry that the loop above
  // had nothing to compare with.
  EXPECT_EQ(inFile, read) << "every key that the file holds is read here, and no other";
}

}  // namespace
}  // namespace dunmarra
