#include "match/catalog.h"

#include "match/legacy/legacy_catalog.h"
#include "match/play/match_scene.h"
#include "match/play/pitch/formations.h"
#include "match/play/training/training_scene.h"
#include "match/ui/cut_scenes/cut_scenes.h"
#include "match/ui/graphics/effects.h"
#include "match/ui/screens/match_end_menu.h"
#include "match/ui/screens/pause_menu.h"
#include "match/ui/screens/round_up_menu.h"
#include "platform/scene/scene.h"

namespace dunmarra {

void registerMatch() {
  scene::registerScene("newscene", buildIntroScene);
  scene::registerScene("Football_Match", buildMatchScene);
  scene::registerScene("Training_Match", buildTrainingScene);
  registerFormations();

  scene::registerTemplate("SubMenus/PauseMenu", buildPauseMenu);
  scene::registerTemplate("Menus/SummaryMenu", buildRoundUpMenu);
  scene::registerTemplate("SubMenus/QuickMatchEndMenuManager", buildMatchEndMenu);
  scene::registerTemplate("Effects/Rain Effect", buildRainEffect);
  registerMatchLegacy();
}

}  // namespace dunmarra
