/*
 * Reads and writes the footballer's kit numbers and the names of the chosen looks, each method
 * going straight to one entry in `stored`. `GameConstants` holds no copy of them, so a getter asks
 * the entry at every call. Shirt, skin and shoe numbers are checked against the art's counts when
 * they are loaded, not when they are saved.
 */
#include "art/footballer/kits.h"
#include "state/game_constants.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

// Kit numbers run from 1 to `count` inclusive: with a count of 5, a stored 5 is returned, while 0
// and 6 give the fallback. The stored number itself is not corrected, and the fallback is returned
// unchecked, so it has to be a valid number for its item.
int kitNumber(const stored::Int& item, int count) {
  const int number = item.get();
  return number >= 1 && number <= count ? number : item.fallback;
}

}  // namespace

void GameConstants::savePlayerShirt(int number) {
  stored::kKitShirt.save(number);
}

int GameConstants::loadPlayerShirt() {
  return kitNumber(stored::kKitShirt, art::kShirtCount);
}

void GameConstants::savePlayerShort(int number) {
  stored::kKitShorts.save(number);
}

int GameConstants::loadPlayerShort() {
  return stored::kKitShorts.get();
}

void GameConstants::savePlayerSkin(int number) {
  stored::kKitSkin.save(number);
}

int GameConstants::loadPlayerSkin() {
  return kitNumber(stored::kKitSkin, art::kSkinCount);
}

void GameConstants::savePlayerShoes(int number) {
  stored::kKitShoes.save(number);
}

int GameConstants::loadPlayerShoes() {
  return kitNumber(stored::kKitShoes, art::kShoeCount);
}

// This number has its own entry, `kSelectedGloves`; `setGloves` stores a name in `kGloves`, and
// neither setter updates the other.
void GameConstants::setSelectedGloves(int number) {
  stored::kSelectedGloves.save(number);
}

int GameConstants::getSelectedGloves() {
  return stored::kSelectedGloves.get();
}

void GameConstants::setSelectedBody(int number) {
  stored::kSelectedBody.save(number);
}

int GameConstants::getSelectedBody() {
  return stored::kSelectedBody.get();
}

void GameConstants::setBeard(std::string_view itemName) {
  stored::kBeard.save(itemName);
}

std::string GameConstants::getBeard() {
  return stored::kBeard.get();
}

void GameConstants::setHair(std::string_view itemName) {
  stored::kHair.save(itemName);
}

std::string GameConstants::getHair() {
  return stored::kHair.get();
}

void GameConstants::setMoustache(std::string_view itemName) {
  stored::kMoustache.save(itemName);
}

std::string GameConstants::getMoustache() {
  return stored::kMoustache.get();
}

// Stores a name in `kSkin`, apart from the number that `savePlayerSkin` puts in `kKitSkin`.
void GameConstants::setSkin(std::string_view itemName) {
  stored::kSkin.save(itemName);
}

std::string GameConstants::getSkin() {
  return stored::kSkin.get();
}

void GameConstants::setGloves(std::string_view itemName) {
  stored::kGloves.save(itemName);
}

std::string GameConstants::getGloves() {
  return stored::kGloves.get();
}

void GameConstants::setShorts(std::string_view itemName) {
  stored::kShorts.save(itemName);
}

std::string GameConstants::getShorts() {
  return stored::kShorts.get();
}

void GameConstants::setTattoo(std::string_view itemName) {
  stored::kTattoo.save(itemName);
}

std::string GameConstants::getTattoo() {
  return stored::kTattoo.get();
}

}  // namespace dunmarra
