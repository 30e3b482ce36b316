#include "frontend/catalog.h"

#include "frontend/achievements/statistics_menu.h"
#include "frontend/dialogs/dialog_listeners.h"
#include "frontend/first_run/build_team_menu.h"
#include "frontend/gym/gym_menu.h"
#include "frontend/header/header_menu.h"
#include "frontend/legacy/catalog.h"
#include "frontend/legacy/efficiency_menu.h"
#include "frontend/legacy/props/menu_models.h"
#include "frontend/main_menu/main_menu.h"
#include "frontend/menu_manager.h"
#include "frontend/player/customization_menu.h"
#include "frontend/profile/profile_menu.h"
#include "frontend/settings/language_menu.h"
#include "frontend/settings/settings_menu.h"
#include "frontend/squad/line_up_menu.h"
#include "frontend/store/earn_coins_menu.h"
#include "frontend/store/store_menu.h"
#include "frontend/versus/versus_menu.h"
#include "frontend/widgets/menu_widgets.h"
#include "platform/scene/scene.h"

namespace dunmarra {

void registerFrontend() {
  scene::registerScene("MainMenuScene", buildMenuScene);
  scene::registerTemplate("SubMenus/LoadingMenu", buildLoadingMenu);
  scene::registerTemplate("SubMenus/Header", buildHeader);
  scene::registerTemplate("Menus/BuildTeamMenu", buildBuildTeamMenu);
  scene::registerTemplate("Menus/MainMenu", buildMainMenu);
  scene::registerTemplate("Menus/PlayerAchievementsMenu", buildStatisticsMenu);
  scene::registerTemplate("Menus/PlayerProfileMenu", buildProfileMenu);
  scene::registerTemplate("SubMenus/SettingsMenu", buildSettingsMenu);
  scene::registerTemplate("Menus/LanguageSettings", buildLanguageMenu);

  scene::registerTemplate("Menus/StoreMenu", buildStoreMenu);
  scene::registerTemplate("Menus/EarnCoinsMenu", buildEarnCoinsMenu);
  scene::registerTemplate(std::string(purchases::TestSheet::kPath), buildPurchaseSheet);

  scene::registerTemplate("SubMenus/AlertDialog", buildAlertDialog);
  scene::registerTemplate("SubMenus/InsufficientAmoutDialog", buildInsufficientAmountDialog);
  scene::registerTemplate("SubMenus/EntryFeeDialog", buildEntryFeeDialog);

  scene::registerTemplate("Menus/PlayerCustomizationMenu", buildCustomizationMenu);
  scene::registerTemplate("Menus/PlayerGymMenu", buildGymMenu);
  scene::registerTemplate("SubMenus/VersusMenu3d", buildVersusMenu);
  scene::registerTemplate("Menus/PlayerLineUpMenu", buildLineUpMenu);
  // The legacy screens know the versus screen by its earlier path.
  scene::registerTemplate("Menus/VersusMenu", buildVersusMenu);
  scene::registerTemplate("SubMenus/PlayerEfficiencyMenu", buildEfficiencyMenu);
  scene::registerTemplate("SubMenus/WaitingBoard", buildWaitingBoard);
  registerMenuProps();
  registerLegacyScreens();
}

}  // namespace dunmarra
