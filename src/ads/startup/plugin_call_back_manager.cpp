/*
 * Adds one to a stored count of launches on creation and, while enabled, ties three AdController
 * signals to static handlers: one pays coins, one shows the dialog for a missing video and one
 * loads the next scene. The object is kept across scenes, so the handlers go on working after the
 * first one.
 */
#include "ads/startup/plugin_call_back_manager.h"

#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "ads/rewards/no_video_dialog.h"
#include "platform/scene/scene.h"
#include "state/game_constants.h"
#include "state/names.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr stored::Int kLaunches = stored::count("UserCount");

}  // namespace

void PluginCallBackManager::onCreate() {
  loadingMenu->setActive(true);
  object().keepAcrossScenes();
  setRateDialogMethodology();
}

void PluginCallBackManager::onEnable() {
  subscriptions_.add(AdController::gaveRewardMethod, &GaveReward);
  subscriptions_.add(AdController::noRewardedVideoMethod, &NoRewardedVideo);
  subscriptions_.add(AdController::loadNextScene, &LoadScene);
}

int PluginCallBackManager::getRateDialogMethodology() {
  return kLaunches.get();
}

// Left to the store's next save, which comes as the first scene's load ends.
void PluginCallBackManager::setRateDialogMethodology() {
  kLaunches.set(kLaunches.get() + 1);
}

void PluginCallBackManager::GaveReward() {
  log::debug("Gave Rewards");
  GameConstants::addCoins(kRewardCoins);
  rewardPaid();
  // Cleared after the signal, so the handlers of rewardPaid run before the flag changes.
  AdConstants::sawRewardedAd = false;
}

void PluginCallBackManager::NoRewardedVideo() {
  log::debug("No Rewards");
  scene::instantiate(templates::kNoVideoDialog);
}

void PluginCallBackManager::LoadScene() {
  log::debug("Scene Loading");
  loadNextSceneAsync();
}

void loadNextSceneAsync() {
  // From the start scene, at index 0, this leads to the main menu, at index 1.
  scene::loadAsync(scene::buildIndex() + 1);
}

}  // namespace dunmarra
