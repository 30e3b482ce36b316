/*
 * Builds the continent page and the country page, whose components fill them or thin them out in
 * onStart. The continents become tiles that share one handler of the menu. The countries become
 * blank buttons, each with its own listener that reads its object's name on a tap, so the menu has
 * to name them first.
 */
#include "art/theme/theme.h"
#include "competitions/legacy/countries/country_menus.h"
#include "competitions/legacy/countries/level_selection_manager.h"

namespace dunmarra {
namespace {

using namespace theme;

struct Continent {
  std::string_view name;
  std::string_view picture;
  Hue hue;
};

// The place in this list is the map number, so the order must match the cases of
// LevelSelectionManager::teamsForContinent: Asia, at 4, leads to IRN, JPN and KOR.
constexpr std::array<Continent, LevelSelectionManager::kMapCount> kContinents{{
    {"North America", "continent_north_america", Hue::Blue},
    {"Latin America", "continent_latin_america", Hue::Green},
    {"Africa", "continent_africa", Hue::Orange},
    {"Oceania", "continent_oceania", Hue::Teal},
    {"Asia", "continent_asia", Hue::Red},
    {"Europe", "continent_europe", Hue::Purple},
}};

CountrySelectionMenuListener::CountryButton addCountry(ui::Widget& row) {
  auto& face = panel(row, {.width = 216, .gap = kSpaceXS, .padding = 12});
  face.style = hueBox(Hue::Navy);
  face.object().add<ui::Button>(ui::ButtonOptions{});
  face.object().add<CountrySelectionButtonListener>();
  auto& flag = ui::add<ui::Sprite>(face, "", ui::Layout{.width = 164, .height = 114});
  auto& line = ui::row(face, {.gap = kSpaceM});
  auto& code = text(line, "", sized(kFigure, 30));
  return {face.object(), flag, code, stars(line, 0, 28)};
}

}  // namespace

void buildMapSelectionMenu(Object& root) {
  constexpr size_t kColumns = 3;
  auto& menu = root.add<MapSelectionMenuListener>();
  const Page screen = page(root, {.title = "Continents", .back = HANDLER(menu, backButtonClicked)});
  auto& grid = ui::column(screen.body, {.width = kFill, .height = 590, .gap = kSpaceM, .maxWidth = 1320});

  ui::Widget* row = nullptr;
  for (const Continent& continent : kContinents) {
    // The number of buttons so far is the number of the next map. Rows start at 0 and 3, so the
    // row pointer is set before its first use.
    const size_t map = menu.mapButtons.size();
    if (map % kColumns == 0) row = &ui::row(grid, {.width = kFill, .height = kFill, .gap = kSpaceM});
    const Tile button = tile(*row, {.title = continent.name, .picture = continent.picture, .hue = continent.hue},
                             {.tap = HANDLER(menu, mapButtonClicked), .name = fmt::format("map{}", map)});
    menu.mapButtons.emplace_back(button.object);
  }
}

void buildCountrySelectionMenu(Object& root) {
  auto& menu = root.add<CountrySelectionMenuListener>();
  const Page screen = page(root, {.title = "Choose a country", .back = HANDLER(menu, backButtonClicked)});
  auto& grid = ui::column(screen.body, {.gap = kSpaceM});
  // Four, five and four make 13, as many as Europe has codes. With Africa's five, the first row
  // and one button of the second remain.
  for (const int countries : {4, 5, 4}) {
    auto& row = ui::row(grid, {.gap = kSpaceM});
    for (int i = 0; i < countries; ++i) menu.countryButtons.push_back(addCountry(row));
  }
}

}  // namespace dunmarra
