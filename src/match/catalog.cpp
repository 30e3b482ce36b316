/*
 * Ties the names of the match's scenes and templates to the functions that build them; the
 * builders are only handed over here, not called.
 */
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
#include "state/names.h"

namespace dunmarra {

void registerMatch() {
  scene::registerScene(scenes::kNewscene, buildIntroScene);
  scene::registerScene(scenes::kFootballMatch, buildMatchScene);
  scene::registerScene(scenes::kTrainingMatch, buildTrainingScene);
  registerFormations();

  scene::registerTemplate(templates::kPauseMenu, buildPauseMenu);
  scene::registerTemplate(templates::kSummaryMenu, buildRoundUpMenu);
  scene::registerTemplate(templates::kQuickMatchEndMenuManager, buildMatchEndMenu);
  scene::registerTemplate(templates::kRainEffect, buildRainEffect);
  // Also registers buildMatchEndMenu, under the second name kMatchEndMenuQuick, so a change to
  // that builder shows in both templates.
  registerMatchLegacy();
}

}  // namespace dunmarra
