/*
 * Defines members of both `GameConstants` and `ControllerScript`, nearly all of them a single read
 * or write of a stored entry. The entries used only here are declared at the top. The reset is the
 * exception: it goes through the competitions, the attributes, the name and the coins.
 */
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr stored::Int kKnockoutUnlocked{"KNOCKOUT"};
constexpr stored::Int kTournamentUnlocked{"TOURNAMENT"};
constexpr stored::Int kSnowOn{"snowEnabled", 1};
constexpr stored::Int kEveryPlayOn{"isEveryPlayOn", 1};

constexpr int kCoinsAfterReset = 1000;

}  // namespace

// Returns nothing despite its name: the stored value lands in the static field, as with the three
// getters below.
void GameConstants::getSpeed() {
  PLAYER_SPEED_VALUE = stored::kSpeed.get();
}

void GameConstants::getDefence() {
  PLAYER_DEFENCE_VALUE = stored::kDefence.get();
}

void GameConstants::getAttack() {
  PLAYER_ATTACK_VALUE = stored::kAttack.get();
}

void GameConstants::getKick() {
  PLAYER_KICK_VALUE = stored::kKick.get();
}

bool GameConstants::isSoundOn() {
  return ControllerScript::isSoundOn();
}

void GameConstants::resetEverything() {
  // Also takes back the paid entries, so the competitions have to be paid for again.
  resetTournaments();
  // Only the stored values change here; the `PLAYER_` fields keep their numbers until they are
  // next loaded.
  for (const stored::Float& attribute : {stored::kSpeed, stored::kAttack, stored::kKick}) {
    attribute.set(attribute.fallback);
  }
  stored::kPlayerName.set("");
  // Replaces the balance instead of adding to it, so 50 and 5000 coins both become 1000.
  updateCoins(kCoinsAfterReset);
}

void GameConstants::unlockKnockout() {
  kKnockoutUnlocked.save(1);
}

bool GameConstants::isKnockoutUnlocked() {
  return kKnockoutUnlocked.isOn();
}

void GameConstants::unLockTournament() {
  kTournamentUnlocked.save(1);
}

bool GameConstants::isTournamentUnlock() {
  return kTournamentUnlocked.isOn();
}

bool ControllerScript::isSnowOn() {
  return kSnowOn.isOn();
}

void ControllerScript::toggleSnowOnOff(bool on) {
  kSnowOn.save(on ? 1 : 0);
}

bool ControllerScript::isEveryPlayOn() {
  return kEveryPlayOn.isOn();
}

void ControllerScript::toggleisEveryPlayOnOff(int on) {
  kEveryPlayOn.save(on);
}

std::string_view ControllerScript::getSocialSharingMessage() {
  return "wow";
}

std::array<std::string_view, 9> ControllerScript::getArrayOfPlayerNames() {
  return {"Francious", "Ali", "Jack", "Shang", "George", "Ahmed", "Angelo", "Bruce", "Craig"};
}

}  // namespace dunmarra
