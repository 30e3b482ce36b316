/*
 * Binds the names of the front end's scene, screens and dialogs to the functions that build them.
 * Other code can then open a screen by its name, without knowing its builder. The menu props and
 * the legacy screens are registered by functions of their own, called at the end.
 */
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
#include "state/names.h"

namespace dunmarra {

// Has to run before the first of these names is opened. A new screen needs a line here as well as
// its name and its builder.
void registerFrontend() {
  scene::registerScene(scenes::kMainMenuScene, buildMenuScene);
  scene::registerTemplate(templates::kLoadingMenu, buildLoadingMenu);
  scene::registerTemplate(templates::kHeader, buildHeader);
  scene::registerTemplate(templates::kBuildTeamMenu, buildBuildTeamMenu);
  // Screens fall back on this name: the knock-out bracket goes here when its tables cannot be
  // loaded, and the statistics screen on its way back.
  scene::registerTemplate(templates::kMainMenu, buildMainMenu);
  scene::registerTemplate(templates::kPlayerAchievementsMenu, buildStatisticsMenu);
  scene::registerTemplate(templates::kPlayerProfileMenu, buildProfileMenu);
  scene::registerTemplate(templates::kSettingsMenu, buildSettingsMenu);
  scene::registerTemplate(templates::kLanguageSettings, buildLanguageMenu);

  scene::registerTemplate(templates::kStoreMenu, buildStoreMenu);
  scene::registerTemplate(templates::kEarnCoinsMenu, buildEarnCoinsMenu);
  scene::registerTemplate(templates::kPurchaseSheet, buildPurchaseSheet);

  // These three names are also the `kTemplate` of the dialog classes, through which
  // `dialogs::open` gets from a class to its layout. Name and builder must match, or the statics
  // filled for one dialog would go unread by the one that appears.
  scene::registerTemplate(templates::kAlertDialog, buildAlertDialog);
  scene::registerTemplate(templates::kInsufficientAmoutDialog, buildInsufficientAmountDialog);
  scene::registerTemplate(templates::kEntryFeeDialog, buildEntryFeeDialog);

  scene::registerTemplate(templates::kPlayerCustomizationMenu, buildCustomizationMenu);
  scene::registerTemplate(templates::kPlayerGymMenu, buildGymMenu);
  // The knock-out bracket opens the versus screen under this name. The same builder is bound to a
  // second name below, so exchanging it means changing both lines.
  scene::registerTemplate(templates::kVersusMenu3d, buildVersusMenu);
  scene::registerTemplate(templates::kPlayerLineUpMenu, buildLineUpMenu);
  // The legacy screens know the versus screen by its earlier path.
  scene::registerTemplate(templates::kVersusMenu, buildVersusMenu);
  scene::registerTemplate(templates::kPlayerEfficiencyMenu, buildEfficiencyMenu);
  scene::registerTemplate(templates::kWaitingBoard, buildWaitingBoard);
  registerMenuProps();
  registerLegacyScreens();
}

}  // namespace dunmarra
