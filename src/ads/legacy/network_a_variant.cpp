/*
 * Overrides the parts of the network A listener that differ here: consent in the requests, one
 * lasting banner, and a signal when a banner has loaded.
 */
#include "ads/legacy/network_a_variant.h"

#include "ads/ad_constants.h"

namespace dunmarra {

void IosAdmobAdListener::onCreate() {
  const bool restricted = AdConstants::userConsentFunc();
  addSlots({.childDirected = restricted && tagForChildDirectedTreatment, .personalised = !restricted},
           BannerPosition::Center);
}

void IosAdmobAdListener::ShowBannerAd() {
  // The exchange returns the old value: the first call finds false and loads, later calls find
  // true and just report and show.
  if (std::exchange(hasBanner_, true)) {
    reportServed("BANNER");
  } else {
    bannerView_->load();
  }
  bannerView_->show();
}

void IosAdmobAdListener::bannerEvent(AdEvent event) {
  if (event == AdEvent::Loaded) OnLoadedBannerTrue();
}

void IosAdmobAdListener::rewardedEvent(AdEvent event) {
  if (event == AdEvent::Clicked) log::debug("HandleRewardBasedVideoLeftApplication event received");
  // The base still has to see the event, since it pays the reward and loads the next video.
  AdmobAdListener::rewardedEvent(event);
}

}  // namespace dunmarra
