/*
 * Connects scene objects to the ad side through their own start and enable calls: leading on to
 * the next scene, setting the banner, raising a moment, or switching off without a network.
 */
#include "ads/legacy/scene_hooks.h"

#include <array>

#include "ads/ad_controller.h"
#include "ads/ads.h"
#include "ads/networks/network_a.h"
#include "ads/startup/plugin_call_back_manager.h"
#include "platform/scene/object.h"
#include "platform/services/device.h"

namespace dunmarra {

void SceneLoadingScript::onEnable() {
  subscriptions_.add(AdController::loadNextScene, &loadNextSceneAsync);
}

void AdsCallingManager::onEnable() {
  if (showBanner) {
    ads::showBanner();
  } else {
    ads::hideBanner();
  }
  if (showAd) CallAd();
}

void AdsCallingManager::CallAd() {
  // Becoming active counts as a main menu visit once the controller exists; without one it is
  // raised like the other moments.
  if (currentState == ads::Moment::OnBecomeActive && AdController::instance) {
    ads::raiseMainMenuVisit();
  } else {
    ads::raise(currentState);
  }
}

void BannerAdsManager::onStart() {
  if (!AdController::instance) return;
  // The order must follow BannerPosition, whose value is the index: 0 picks `top`, and 6 or more
  // leaves bannerType unchanged.
  const std::array byPosition{top, bottom, topLeft, topRight, bottomLeft, bottomRight};
  const auto position = static_cast<size_t>(AdController::instance->object().get<AdmobAdListener>()->adposition);
  if (position < byPosition.size()) AdController::instance->bannerType = byPosition.at(position);
}

void CheckIfInternet::onEnable() {
  if (!device::reachable()) object().setActive(false);
}

}  // namespace dunmarra
