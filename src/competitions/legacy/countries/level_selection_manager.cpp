/*
 * Keeps the progress through the continents in the stored preferences, and the current choice in
 * the fields of the singleton. The getters and setters go straight to storage, under fixed keys or
 * keys made from a map number or a country code. The lists in teamsForContinent tell the reset and
 * the unlocking which keys there are.
 */
#include "competitions/legacy/countries/level_selection_manager.h"

#include "state/map_progress.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr stored::Text kOwnCountry{"SELECTED_OWN_TEAM"};
constexpr stored::Int kHighestMap{"HIGHEST_UNLOCKED_MAP"};

// Map 2 has the key HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_2. With another pattern, progress already
// stored would no longer be found.
std::string highestCountryKey(int mapNumber) {
  return fmt::format("HIGHEST_UNLOCKED_COUNTRY_FOR_MAP_{}", mapNumber);
}

std::string starsKey(std::string_view country) {
  return fmt::format("STARS_{}", country);
}

}  // namespace

std::string LevelSelectionManager::selectedOwnTeam() {
  return kOwnCountry.get();
}

void LevelSelectionManager::setSelectedOwnTeam(std::string_view teamName) {
  kOwnCountry.save(teamName);
}

int LevelSelectionManager::highestUnlockedMap() {
  return kHighestMap.get();
}

void LevelSelectionManager::setHighestUnlockedMap(int mapNumber) {
  kHighestMap.save(mapNumber);
}

int LevelSelectionManager::highestUnlockedCountryForMap(int mapNumber) {
  return prefs::getInt(highestCountryKey(mapNumber));
}

void LevelSelectionManager::setHighestUnlockedCountryForMap(int mapNumber, int countryNumber) {
  prefs::setInt(highestCountryKey(mapNumber), countryNumber);
  prefs::save();
}

int LevelSelectionManager::getStarsForCountry(std::string_view countryName) {
  return prefs::getInt(starsKey(countryName));
}

void LevelSelectionManager::setStarsForCountry(std::string_view countryName, int stars) {
  // With 2 stars stored, 1 changes nothing and 3 replaces them.
  if (stars > getStarsForCountry(countryName)) prefs::setInt(starsKey(countryName), stars);
}

// The views point to string literals, so they outlive the vector. A country's number is its place
// in its list, counted from 0.
std::vector<std::string_view> LevelSelectionManager::teamsForContinent(int continent) {
  switch (continent) {
    case 0: return {"USA", "MEX"};
    case 1: return {"HON", "CRC", "COL", "ECU", "BRA", "CHI", "URU", "ARG"};
    case 2: return {"ALG", "GHA", "NGA", "CIV", "CMR"};
    case 3: return {"AUS"};
    case 4: return {"IRN", "JPN", "KOR"};
    case 5: return {"RUS", "ENG", "NED", "GER", "BEL", "FRA", "SUI", "CRO", "BIH", "ESP", "POR", "ITA", "GRE"};
    default: return std::vector<std::string_view>(2);
  }
}

void LevelSelectionManager::resetLevelData() {
  instance().selectedOwnCountry.clear();
  instance().selectedOponentCountry.clear();
  prefs::remove(kHighestMap.key);
  prefs::remove(kOwnCountry.key);
  for (int map = 0; map < kMapCount; ++map) {
    prefs::remove(highestCountryKey(map));
    // Stars are found through the lists alone, so a code dropped from teamsForContinent would keep
    // its stars through a reset.
    for (const std::string_view country : teamsForContinent(map)) prefs::remove(starsKey(country));
  }
}

void LevelSelectionManager::unlockAllItems() {
  setHighestUnlockedMap(kMapCount - 1);
  for (int map = 0; map < kMapCount; ++map) {
    const auto countries = teamsForContinent(map);
    for (const std::string_view country : countries) setStarsForCountry(country, map_progress::kMostStars);
    // The last place in the list: 12 for Europe's 13 countries, 0 for Oceania's one.
    setHighestUnlockedCountryForMap(map, static_cast<int>(countries.size()) - 1);
  }
}

}  // namespace dunmarra
