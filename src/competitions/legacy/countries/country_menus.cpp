#include "competitions/legacy/countries/country_menus.h"

#include "competitions/legacy/countries/level_selection_manager.h"
#include "state/controller_script.h"

namespace dunmarra {

void MapSelectionMenuListener::mapButtonClicked(Object& button) {
  const auto map = std::ranges::find(mapButtons, Handle<Object>(button)) - mapButtons.begin();
  LevelSelectionManager::instance().selectedMapNumber = static_cast<int>(map);
  replaceWith("Menus/CountrySelectionMenu");
}

void MapSelectionMenuListener::backButtonClicked() {
  replaceWith("Menus/MainMenu");
}

void CountrySelectionMenuListener::onStart() {
  const auto codes = LevelSelectionManager::teamsForContinent(LevelSelectionManager::instance().selectedMapNumber);
  for (size_t i = 0; const CountryButton& button : countryButtons) {
    const std::string_view code = i < codes.size() ? codes[i++] : "";
    if (code.empty()) {
      button.object->destroy();
      continue;
    }
    log::debug("{}", code);
    button.object->setName(std::string(code));
    button.flag->setSpriteName(code);
    button.code->setText(code);
    button.stars->setEarned(LevelSelectionManager::getStarsForCountry(code));
  }
}

void CountrySelectionMenuListener::backButtonClicked() {
  replaceWith("Menus/MapSelectionMenu");
}

void CountrySelectionButtonListener::onTap() {
  LevelSelectionManager::instance().selectedOponentCountry = object().name();
  log::debug("--->>>> {}", object().name());
  ControllerScript::LoadGamePlayScene();
}

}  // namespace dunmarra
