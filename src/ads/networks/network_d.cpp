/*
 * Drives an interstitial and a rewarded video of network D. Both are requested on creation and
 * again when they close, so the show methods do not load. The reward is settled by the Loaded
 * event of the following video.
 */
#include "ads/networks/network_d.h"

#include "ads/ad_constants.h"

namespace dunmarra {
namespace {

AdRequest request(AdKind kind) {
  return {.network = AdNetwork::D, .kind = kind, .appId = AdConstants::applovinAppID};
}

}  // namespace

void ApplovinAdListener::onCreate() {
  interstitial_ = addSlot(request(AdKind::Interstitial), &ApplovinAdListener::interstitialEvent);
  rewarded_ = addSlot(request(AdKind::Rewarded), &ApplovinAdListener::onAppLovinEventReceived);
  // Both requests use the handles set above, so the slots have to be made first.
  RequestInterstital();
  loadRewardedAd();
}

void ApplovinAdListener::ShowInterstitial() {
  tryToShow(*interstitial_, "VIDEO");
}

void ApplovinAdListener::RequestInterstital() {
  // An ad that is ready is kept and not requested anew.
  if (!interstitial_->ready()) interstitial_->load();
}

void ApplovinAdListener::ShowRewardedAd() {
  if (tryToShow(*rewarded_)) {
    AdConstants::isRewardedAd = true;
  } else {
    log::debug("No applovin rewarded video ad available");
  }
}

void ApplovinAdListener::interstitialEvent(AdEvent event) {
  if (event == AdEvent::Closed) RequestInterstital();
}

void ApplovinAdListener::onAppLovinEventReceived(AdEvent event) {
  // Read before the switch, so the Rewarded log shows the flag as it was before the event sets it.
  const std::string_view owed = trueOrFalse(AdConstants::isRewardedAd);
  switch (event) {
    case AdEvent::Rewarded:
      log::debug("Applovin rewarded given");
      log::debug("0 Applovin rewarded given{}", owed);
      AdConstants::isRewardedAd = true;
      break;
    case AdEvent::Loaded:
      log::debug("LOADEDREWARDED....{}", owed);
      if (AdConstants::isRewardedAd) log::debug("1 Applovin rewarded given{}", owed);
      // Showing sets the flag, Closed asks for the next video, and its Loaded event arrives here
      // and pays. With nothing owed, payReward() does nothing.
      payReward();
      reportServed("REWARDED");
      break;
    case AdEvent::FailedToLoad: log::debug("LOADREWARDEDFAILED....{}", owed); break;
    case AdEvent::Closed: loadRewardedAd(); break;
    default: break;
  }
}

}  // namespace dunmarra
