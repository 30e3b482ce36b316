#include "competitions/legacy/countries/country_menus.h"

#include "competitions/legacy/countries/level_selection_manager.h"
#include "state/controller_script.h"
#include "state/names.h"

namespace dunmarra {

void MapSelectionMenuListener::onStart() {
  // Nothing chooses another continent than the selected one, which is the first.
  const int selected = LevelSelectionManager::instance().selectedMapNumber;
  for (int map = 0; map < std::ssize(mapButtons); ++map) mapButtons[map]->setActive(map == selected);
}

void MapSelectionMenuListener::mapButtonClicked() {
  replaceWith(templates::kCountrySelectionMenu);
}

void MapSelectionMenuListener::backButtonClicked() {
  replaceWith(templates::kMainMenu);
}

void CountrySelectionMenuListener::onStart() {
  const auto codes = LevelSelectionManager::teamsForContinent(LevelSelectionManager::instance().selectedMapNumber);
  // A continent that has no codes of its own has two blank ones, and keeps two blank buttons for them.
  for (size_t i = 0; const CountryButton& button : countryButtons) {
    if (i >= codes.size()) {
      button.object->destroy();
      continue;
    }
    const std::string_view code = codes[i++];
    log::debug("{}", code);
    button.object->setName(std::string(code));
    button.flag->setSpriteName(code);
    button.code->setText(code);
    button.stars->setEarned(LevelSelectionManager::getStarsForCountry(code));
  }
}

void CountrySelectionMenuListener::backButtonClicked() {
  replaceWith(templates::kMapSelectionMenu);
}

void CountrySelectionButtonListener::onTap() {
  LevelSelectionManager::instance().selectedOponentCountry = object().name();
  log::debug("--->>>> {}", object().name());
  ControllerScript::LoadGamePlayScene();
}

}  // namespace dunmarra
