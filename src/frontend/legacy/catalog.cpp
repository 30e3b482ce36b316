#include "frontend/legacy/catalog.h"

#include "frontend/legacy/friendly/friendly_menu.h"
#include "frontend/legacy/match_setup/formation_menu.h"
#include "frontend/legacy/match_setup/play_mode_menu.h"
#include "frontend/legacy/tutorial/tutorial_menu.h"
#include "platform/scene/scene.h"

namespace dunmarra {

void registerLegacyScreens() {
  scene::registerScene("SelectTeams", buildSelectTeamsScene);
  scene::registerScene("TeamSelectionScene", buildTeamSelectionScene);
  scene::registerTemplate("Menus/TeamSelectMenu", buildTeamSelectMenu);

  scene::registerTemplate("Menus/FormationMenu", buildFormationMenu);
  scene::registerTemplate("Menus/PlayModeMenu", buildPlayModeMenu);
  scene::registerTemplate("Menus/TutorialMenu", buildTutorialMenu);
}

}  // namespace dunmarra
