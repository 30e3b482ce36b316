/*
 * Holds the steps the network wrappers share: making a slot, showing it and paying the reward.
 * They meet in the static flags of AdConstants.
 */
#include "ads/networks/ad_wrapper.h"

#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "ads/analytics/analytics_manager.h"

namespace dunmarra {

AdSlot& AdWrapper::addSlot(AdRequest request) {
  return object().add<AdSlot>(std::move(request));
}

bool AdWrapper::tryToShow(AdSlot& slot) {
  if (!slot.ready()) return false;
  // Cleared only when an ad is ready, so a miss leaves the flag as it was.
  AdConstants::showAd = false;
  slot.show();
  return true;
}

bool AdWrapper::tryToShow(AdSlot& slot, std::string_view servedType) {
  if (!tryToShow(slot)) return false;
  reportServed(servedType);
  return true;
}

void reportServed(std::string_view type) {
  AnalyticsManager::Instance().adsServed(type);
}

bool AdWrapper::payReward() {
  // Takes the debt and clears it in one step, before GaveReward runs, so a second report finds
  // false and pays nothing.
  if (!std::exchange(AdConstants::isRewardedAd, false)) return false;
  AdConstants::sawRewardedAd = true;
  AdController::GaveReward();
  return true;
}

}  // namespace dunmarra
