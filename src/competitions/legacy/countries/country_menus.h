#pragma once

#include <vector>

#include "art/theme/displays.h"

namespace dunmarra {

/// Leads to the countries of the selected continent, the only one that it shows.
class MapSelectionMenuListener : public Component {
 public:
  void onStart() override;
  void mapButtonClicked();
  void backButtonClicked();

  /// In the order of the maps.
  std::vector<Handle<Object>> mapButtons;
};

/// Shows the countries of the selected continent.
class CountrySelectionMenuListener : public Component {
 public:
  struct CountryButton {
    Handle<Object> object;
    Handle<ui::Sprite> flag;
    Handle<ui::Label> code;
    Handle<theme::Stars> stars;
  };

  void onStart() override;
  void backButtonClicked();

  /// Enough for the largest continent. Those that are not needed are removed.
  std::vector<CountryButton> countryButtons;
};

/// Starts a match against the country that its object is named after.
class CountrySelectionButtonListener : public Component {
 public:
  void onTap() override;
};

void buildMapSelectionMenu(Object& root);
void buildCountrySelectionMenu(Object& root);

}  // namespace dunmarra
