/*
 * Marks the button of the showing language when the screen starts and again after each choice.
 */
#include "frontend/settings/language_menu.h"

#include "frontend/menu_manager.h"
#include "frontend/settings/languages.h"

namespace dunmarra {

void LanguageMenuListeners::onStart() {
  MenuManager::state = MenuState::LANGUAGE_MENU;
  markSelected();
}

void LanguageMenuListeners::BackBtn() {
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

void LanguageMenuListeners::select(int index) {
  languages::select(index);
  markSelected();
}

void LanguageMenuListeners::markSelected() {
  // `choices` is in language order, so a button's position is its index.
  for (int index = 0; const auto& choice : choices) choice->setSelected(index++ == languages::selected());
}

}  // namespace dunmarra
