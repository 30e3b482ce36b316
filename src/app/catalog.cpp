/*
 * Registers the content of each layer, then sets the build order, which puts the start scene at
 * index 0 and the main menu at 1, and last books a leftover result.
 */
#include "app/catalog.h"

#include "ads/catalog.h"
#include "art/catalog.h"
#include "competitions/catalog.h"
#include "competitions/results_left.h"
#include "frontend/catalog.h"
#include "match/catalog.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {

void registerGame() {
  registerArt();
  registerAds();
  registerFrontend();
  registerMatch();
  registerCompetitions();
  scene::setBuildOrder({std::string(scenes::kStartScene), std::string(scenes::kMainMenuScene)});
  bookResultLeftAtWhistle();
}

}  // namespace dunmarra
