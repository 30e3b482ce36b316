/*
 * Registers the builders of the ad scenes and templates under the names by which other code asks
 * for them. registerAds() has to run before the first such request, for example before
 * AdController::PromptRateMenu() instantiates the rate dialog.
 */
#include "ads/catalog.h"

#include "ads/ad_controller.h"
#include "ads/harness/harness_layout.h"
#include "ads/legacy/legacy_layout.h"
#include "ads/networks/test_ad_layout.h"
#include "ads/rating/rate_dialog.h"
#include "ads/rating/rate_layout.h"
#include "ads/rewards/no_video_dialog.h"
#include "ads/startup/start_scene.h"
#include "ads/startup/title_layout.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {

void registerAds() {
  scene::registerScene(scenes::kStartScene, buildStartScene);
  scene::registerTemplate(std::string(kTitleScreen), buildTitleScreen);
  scene::registerTemplate(templates::kAdController, buildAdController);
  scene::registerTemplate(templates::kNoVideoDialog, buildNoVideoDialog);
  scene::registerTemplate(templates::kNativeAndroidRateDialogMenu, buildRateDialog);
  registerTestAds();
  registerLegacyAdScreens();
  scene::registerScene(scenes::kAdTestScene, buildAdTestScene);
}

}  // namespace dunmarra
