#include "frontend/catalog.h"

#include "frontend/dialogs/dialog_listeners.h"
#include "frontend/first_run/build_team_menu.h"
#include "frontend/header/header_menu.h"
#include "frontend/main_menu/main_menu.h"
#include "frontend/menu_manager.h"
#include "platform/scene/scene.h"

namespace dunmarra {

void registerFrontend() {
  scene::registerScene("MainMenuScene", buildMenuScene);
  scene::registerTemplate("SubMenus/LoadingMenu", buildLoadingMenu);
  scene::registerTemplate("SubMenus/Header", buildHeader);
  scene::registerTemplate("Menus/BuildTeamMenu", buildBuildTeamMenu);
  scene::registerTemplate("Menus/MainMenu", buildMainMenu);

  scene::registerTemplate("SubMenus/AlertDialog", buildAlertDialog);
  scene::registerTemplate("SubMenus/InsufficientAmoutDialog", buildInsufficientAmountDialog);
  scene::registerTemplate("SubMenus/EntryFeeDialog", buildEntryFeeDialog);
}

}  // namespace dunmarra
