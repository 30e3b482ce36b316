#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/generic_singleton.h"

namespace dunmarra {

/// The progress through the continents and their countries, which the career map has replaced.
class LevelSelectionManager : public GenericSingletonClass<LevelSelectionManager> {
 public:
  /// A map is a continent. They count from 0.
  static constexpr int kMapCount = 6;

  static LevelSelectionManager& instance() { return Instance(); }

  void onStart() override { selectedOwnCountry = selectedOwnTeam(); }

  static std::string selectedOwnTeam();
  static void setSelectedOwnTeam(std::string_view teamName);
  static int highestUnlockedMap();
  static void setHighestUnlockedMap(int mapNumber);
  static int highestUnlockedCountryForMap(int mapNumber);
  static void setHighestUnlockedCountryForMap(int mapNumber, int countryNumber);
  static int getStarsForCountry(std::string_view countryName);
  /// Never lowers them.
  static void setStarsForCountry(std::string_view countryName, int stars);

  /// Each code is also the name of the country's flag sprite. An unknown continent gives two empty codes.
  static std::vector<std::string_view> teamsForContinent(int continent);

  static void resetLevelData();
  static void unlockAllItems();

  std::string selectedOponentCountry;
  std::string selectedOwnCountry;
  int selectedMapNumber = 0;
};

}  // namespace dunmarra
