#include "competitions/victory/victory_menu.h"

#include "frontend/menu_manager.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"

namespace dunmarra {
namespace {

std::string_view finalDialogOf(MenuState state) {
  switch (state) {
    case MenuState::WORLDCUP_MENU: return "SubMenus/wcFinalDialog";
    case MenuState::SUDDEN_DEATH_MENU: return "SubMenus/koFinalDialog";
    default: return "SubMenus/leaguaeFinalDialog";
  }
}

}  // namespace

void PlayerCelebrationMenuListener::onStart() {
  dialog_ = scene::instantiate(finalDialogOf(MenuManager::state));
}

void PlayerCelebrationMenuListener::backButtonClicked() {
  ControllerScript::LoadMainMenuScene();
}

}  // namespace dunmarra
