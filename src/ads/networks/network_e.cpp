/*
 * Requests two ad slots for network E, shows them on demand and turns the rewarded slot's events
 * into a payment. onCreate has to run first, since the show methods use the slots it creates. Only
 * the rewarded slot gets an event handler, and the flag that handler keeps between events decides
 * whether a closing pays.
 */
#include "ads/networks/network_e.h"

#include <cmath>

#include "ads/ad_constants.h"
#include "platform/services/device.h"
#include "platform/ui/overlay.h"

namespace dunmarra {
namespace {

constexpr std::string_view kNotReady = "Unable to show ad. The ad placement zone {0} is not ready.";

AdRequest request(AdKind kind, const std::string& placement) {
  return {
      .network = AdNetwork::E, .kind = kind, .appId = AdConstants::unityAppID, .unitId = placement, .reloads = true};
}

}  // namespace

void UnityAdListener::onCreate() {
  video_ = addSlot(request(AdKind::Interstitial, AdConstants::unityVideoID));
  rewarded_ = addSlot(request(AdKind::Rewarded, AdConstants::unityRewardedVideoID), &UnityAdListener::rewardedEvent);
}

void UnityAdListener::ShowVideoAd() {
  if (!tryToShow(*video_, "VIDEO")) log::warning("{}", kNotReady);
}

void UnityAdListener::ShowRewardedVideoAd() {
  if (!tryToShow(*rewarded_, "REWARDED")) log::warning("unity {}", kNotReady);
}

int UnityAdListener::GetBannerHeight() {
  constexpr float kBannerPoints = 50;
  constexpr float kPointsPerInch = 160;
  // At 320 dots per inch this gives 320 * 50 / 160 = 100 pixels.
  return static_cast<int>(std::lround(device::dotsPerInch() * kBannerPoints / kPointsPerInch));
}

void UnityAdListener::OnGUIss() {
  if (overlay::button({10, 10, 150, 50}, video_->ready() ? "Show Ad" : "Waiting...")) ShowVideoAd();
}

void UnityAdListener::rewardedEvent(AdEvent event) {
  switch (event) {
    case AdEvent::FailedToShow:
      log::debug("unity failed");
      log::warning("The ad was failed to load.");
      break;
    case AdEvent::Rewarded: watchedToTheEnd_ = true; break;
    case AdEvent::Closed:
      // Reads and clears the flag in one step, so one watched video cannot also pay for the next
      // closing. Rewarded has to arrive before Closed.
      if (std::exchange(watchedToTheEnd_, false)) {
        payReward();
      } else {
        log::warning("The ad was skipped before reaching the end.");
      }
      break;
    default: break;
  }
}

}  // namespace dunmarra
