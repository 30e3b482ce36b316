/*
 * Moves the player's strengths, coins, unlocked items, counters, profile and settings to and from
 * the store. The strengths and the own team are held in static fields in between, so a change to
 * them is kept only once the matching set or save function is called, and they must be loaded
 * before use. Coins and counters go straight to the store on each call. Strengths, coins, teams
 * and the language are checked as they are read, because the stored values may hold anything.
 */
#include "state/game_constants.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/storage/settings.h"
#include "state/controller_script.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

// A value out of range is replaced and not cut to the nearest end: 130 gives `fallback`, not 100.
// A NaN fails both comparisons and is replaced too. The caller's fallback is used in place of the
// key's own.
float storedStrength(const stored::Float& strength, float fallback) {
  const float points = prefs::getFloat(strength.key, fallback);
  return points >= 0 && points <= 100 ? points : fallback;
}

}  // namespace

// Strengths

void GameConstants::setSpeed() {
  stored::kSpeed.set(PLAYER_SPEED_VALUE);
}

void GameConstants::setDefence() {
  stored::kDefence.set(PLAYER_DEFENCE_VALUE);
}

void GameConstants::setAttack() {
  stored::kAttack.set(PLAYER_ATTACK_VALUE);
}

void GameConstants::setKick() {
  stored::kKick.set(PLAYER_KICK_VALUE);
}

void GameConstants::setPerformance() {
  stored::kPerformance.set(PLAYER_PERFORMANCE_VALUE);
}

void GameConstants::getPerformance() {
  PLAYER_PERFORMANCE_VALUE = storedStrength(stored::kPerformance, stored::kPerformance.fallback);
}

void GameConstants::loadAllPlayerGymValues() {
  // This comes first, because the performance is the floor for the four strengths below.
  getPerformance();
  log::debug("PLAYER_PERFORMANCE_VALUE:{}", PLAYER_PERFORMANCE_VALUE);
  const auto best = [](const stored::Float& bought) {
    // With a performance of 60, a stored 45 gives 60 and a stored 80 gives 80. A strength that is
    // missing or out of range also gives 60.
    return std::max(PLAYER_PERFORMANCE_VALUE, storedStrength(bought, PLAYER_PERFORMANCE_VALUE));
  };
  PLAYER_KICK_VALUE = best(stored::kKick);
  PLAYER_ATTACK_VALUE = best(stored::kAttack);
  PLAYER_DEFENCE_VALUE = best(stored::kDefence);
  PLAYER_SPEED_VALUE = best(stored::kSpeed);
}

// Coins and what they unlock

int GameConstants::getCoins() {
  // A negative number in the store counts as no coins, so a price is not weighed against a debt.
  return std::max(stored::kCoins.get(), 0);
}

void GameConstants::updateCoins(int coins) {
  stored::kCoins.save(std::max(coins, 0));
}

void GameConstants::addCoins(int coins) {
  // No more is added than fits below the largest int: with 2147483600 coins, adding 100 adds 47. A
  // negative amount takes coins away, and `updateCoins` stops at 0.
  updateCoins(getCoins() + std::min(coins, std::numeric_limits<int>::max() - getCoins()));
}

bool GameConstants::spendCoins(int price) {
  const int coins = getCoins();
  if (coins < price) {
    // What is missing is left for others to read: a price of 500 with 320 coins sets 180, and no
    // coins are taken. A purchase that succeeds does not reset it.
    neededCoins = price - coins;
    return false;
  }
  updateCoins(coins - price);
  return true;
}

void GameConstants::unlockItem(std::string_view key) {
  // The item's key is itself the key in the store, so renaming an item would lock it again for
  // those who have it.
  stored::Int{key}.save(1);
}

bool GameConstants::isItemUnlocked(std::string_view key) {
  return stored::Int{key}.isOn();
}

void GameConstants::unlockPlayers() {
  // The keys count from 0, so the last is one below `kSquadSize`.
  for (int index = 0; index < kSquadSize; ++index) unlockItem(fmt::format("Players{}", index));
}

// Counters

int GameConstants::totalNumberOfMatchesPlayed() {
  return stored::kMatchesPlayed.get();
}

void GameConstants::recordAMatchPlay() {
  stored::kMatchesPlayed.add(1);
}

int GameConstants::totalNumberOfMatchesWon() {
  return stored::kMatchesWon.get();
}

void GameConstants::recordAMatchWon() {
  stored::kMatchesWon.add(1);
}

int GameConstants::getTotalWinsChallenges() {
  return stored::kChallengesWon.get();
}

void GameConstants::setTotalWinsChallenges(int wins) {
  // Takes the new total and not a step, unlike the match counters above, which go up by one for
  // each call.
  stored::kChallengesWon.set(wins);
}

int GameConstants::getTotalPlayedChallenges() {
  return stored::kChallengesPlayed.get();
}

void GameConstants::setTotalPlayedChallenges(int played) {
  stored::kChallengesPlayed.set(played);
}

int GameConstants::getMaximumLevelPlayed() {
  return stored::kMaximumLevelPlayed.get();
}

void GameConstants::saveMaximumLevelPlayed(int num) {
  // The number is stored as given, even if it is lower than the one before, so the caller must
  // compare first.
  stored::kMaximumLevelPlayed.set(num);
}

int GameConstants::getinitialMaximumLevelPlayed() {
  return stored::kInitialMaximumLevelPlayed.get();
}

void GameConstants::saveinitialMaximumLevelPlayed(int num) {
  stored::kInitialMaximumLevelPlayed.set(num);
}

// Profile and own team

std::string GameConstants::getPlayerName() {
  return stored::kPlayerName.get();
}

std::string GameConstants::getPlayerAge() {
  return stored::kPlayerAge.get();
}

std::string GameConstants::getPlayerCountry() {
  return stored::kPlayerCountry.get();
}

// It names a crest, so it is not taken from the file on trust either.
std::string GameConstants::getClubName() {
  const std::string code = stored::kClubName.get();
  return indexOfTeam(code) ? code : std::string(stored::kClubName.fallback);
}

void GameConstants::saveMySelectedTeam() {
  stored::kTeamNumber.set(ControllerScript::team1);
  stored::kTeamName.set(ControllerScript::team1Name);
}

void GameConstants::loadMySelectedTeam() {
  // The number indexes tables and the code names a crest, so neither is taken from the file on trust.
  const int number = stored::kTeamNumber.get();
  // 12 is let through although the table ends at 11, because the modes that count from 1 reach it.
  // `teamCode` wraps it into the table.
  ControllerScript::team1 = number >= 0 && number <= std::ssize(kTeamCodes) ? number : stored::kTeamNumber.fallback;
  const std::string code = stored::kTeamName.get();
  // An empty code passes unchanged; one that is not in the table becomes the first team's.
  ControllerScript::team1Name = code.empty() || indexOfTeam(code) ? code : kTeamCodes.front();
}

// Settings

void GameConstants::saveMyLanguage(int index) {
  stored::kLanguage.set(index);
}

int GameConstants::loadMyLanguage() {
  const int index = stored::kLanguage.get();
  // An index past the end of `lang`, perhaps saved when the list was longer, gives the fallback.
  return index >= 0 && index < std::ssize(lang) ? index : stored::kLanguage.fallback;
}

bool GameConstants::shouldDisplayAds() {
  return stored::kAdsOn.isOn();
}

void GameConstants::turnOffAds() {
  stored::kAdsOn.save(0);
}

std::string GameConstants::ratepopubUrl() {
  return settings::text("links.ratepopubUrl");
}

std::string GameConstants::shareFacebook() {
  return settings::text("links.shareFacebook");
}

}  // namespace dunmarra
