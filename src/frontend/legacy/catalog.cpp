/*
 * Enters a set of screens and scenes under their names, so that loading or instantiating by name
 * can reach them. Nothing is built here: each entry pairs a name with a builder. Scene builders
 * take no argument, whereas template builders fill the root they are given.
 */
#include "frontend/legacy/catalog.h"

#include "frontend/legacy/friendly/friendly_menu.h"
#include "frontend/legacy/looks/gloves_and_body_menu.h"
#include "frontend/legacy/looks/look_editor_menu.h"
#include "frontend/legacy/match_setup/formation_menu.h"
#include "frontend/legacy/match_setup/play_mode_menu.h"
#include "frontend/legacy/tutorial/tutorial_menu.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {

void registerLegacyScreens() {
  scene::registerScene(scenes::kSelectTeams, buildSelectTeamsScene);
  scene::registerScene(scenes::kTeamSelectionScene, buildTeamSelectionScene);
  scene::registerTemplate(templates::kTeamSelectMenu, buildTeamSelectMenu);

  scene::registerTemplate(templates::kFormationMenu, buildFormationMenu);
  scene::registerTemplate(templates::kPlayModeMenu, buildPlayModeMenu);
  scene::registerTemplate(templates::kTutorialMenu, buildTutorialMenu);

  scene::registerTemplate(templates::kCustomizePlayerMenu, buildGlovesAndBodyMenu);
  scene::registerTemplate(templates::kPostCustomizationMenu, buildLookEditor);
  for (const LookKind& kind : lookKinds()) {
    // The builder keeps a reference to `kind` and runs later, so `lookKinds()` must hand out
    // elements that stay alive and in place. The path is copied into the key.
    scene::registerTemplate(std::string(kind.packPath), [&kind](Object& root) { buildLookPack(root, kind); });
  }
}

}  // namespace dunmarra
