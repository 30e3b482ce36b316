/*
 * Loads the player's gym values when the versus screen starts, and opens the customization screen
 * after noting where the visit came from.
 */
#include "frontend/versus/my_player_panel.h"

#include "frontend/menu_manager.h"
#include "platform/base/log.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {

void SetupMyPlayerValues::onStart() {
  log::debug("start-up");
  GameConstants::loadAllPlayerGymValues();
}

void SetupMyPlayerValues::editPlayerButton() {
  MenuManager::subState = SubMenuState::VERSUS;
  replaceWith(templates::kPlayerCustomizationMenu);
}

}  // namespace dunmarra
