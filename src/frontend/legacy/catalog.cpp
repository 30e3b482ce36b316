#include "frontend/legacy/catalog.h"

#include "frontend/legacy/friendly/friendly_menu.h"
#include "frontend/legacy/looks/gloves_and_body_menu.h"
#include "frontend/legacy/looks/look_editor_menu.h"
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

  scene::registerTemplate("Menus/CustomizePlayerMenu", buildGlovesAndBodyMenu);
  scene::registerTemplate("Menus/PostCustomizationMenu", buildLookEditor);
  for (const LookKind& kind : lookKinds()) {
    scene::registerTemplate(std::string(kind.packPath), [&kind](Object& root) { buildLookPack(root, kind); });
  }
}

}  // namespace dunmarra
