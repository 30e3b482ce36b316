/*
 * Drives the slots of network A on the ad controller's object. onCreate makes them and onStart
 * loads the interstitials and the rewarded video, while banners are loaded when they are shown. A
 * shown rewarded video marks a reward as owed, and its Rewarded event pays it.
 */
#include "ads/networks/network_a.h"

#include "ads/ad_constants.h"

namespace dunmarra {
namespace {

constexpr Vec2 kQuarterScreen{320, 180};

}  // namespace

void AdmobAdListener::onCreate() {
  addSlots({.childDirected = tagForChildDirectedTreatment}, adposition);
}

void AdmobAdListener::addSlots(const AdRequest& base, BannerPosition customPosition) {
  const auto request = [&](AdKind kind, const std::string& unit) {
    // Works on a copy, so that the consent marks in `base` reach every slot and no slot's unit
    // leaks into the next.
    AdRequest made = base;
    made.network = AdNetwork::A;
    made.kind = kind;
    made.appId = AdConstants::admobAppID;
    made.unitId = unit;
    made.position = adposition;
    return made;
  };
  interstitial_ = addSlot(request(AdKind::Interstitial, AdConstants::admobStatic));
  interstitialVideo_ = addSlot(request(AdKind::Interstitial, AdConstants::admobVideo));
  rewardedAd_ = addSlot(request(AdKind::Rewarded, AdConstants::admobRewarded), &AdmobAdListener::rewardedEvent);

  AdRequest banner = request(AdKind::Banner, AdConstants::admobBanner);
  bannerView_ = addSlot(banner, &AdmobAdListener::bannerEvent);
  // The first banner slot took its request by value, so changing this one affects the second slot
  // alone.
  banner.position = customPosition;
  banner.size = kQuarterScreen;
  customBannerView_ = addSlot(banner, &AdmobAdListener::bannerEvent);
}

void AdmobAdListener::onStart() {
  interstitial_->load();
  RequestAdmobRewardedAd();
  interstitialVideo_->load();
}

void AdmobAdListener::ShowStaticAd() {
  tryToShow(*interstitial_, "STATIC");
  // Loads whether or not an ad was shown: after a show it fetches the next one, after a miss it
  // tries again.
  interstitial_->load();
}

void AdmobAdListener::ShowVideoAd() {
  tryToShow(*interstitialVideo_, "VIDEO");
  interstitialVideo_->load();
}

void AdmobAdListener::ShowRewardedAd() {
  if (tryToShow(*rewardedAd_, "REWARDED")) {
    AdConstants::isRewardedAd = true;
  } else {
    // Nothing is shown by this call, but a later one may find the video ready.
    RequestAdmobRewardedAd();
  }
}

void AdmobAdListener::ShowBannerAd() {
  bannerView_->load();
  bannerView_->show();
}

void AdmobAdListener::RequestCustomBannerAd() {
  customBannerView_->load();
  customBannerView_->show();
}

void AdmobAdListener::bannerEvent(AdEvent event) {
  if (event == AdEvent::Opened) reportServed("BANNER");
}

void AdmobAdListener::rewardedEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded: log::debug("Admob R-Video Available"); break;
    case AdEvent::FailedToLoad: log::debug("Admob R-Video not Available"); break;
    case AdEvent::Rewarded:
      // The log has to come before payReward(), which clears the flag.
      if (AdConstants::isRewardedAd) log::debug("admob ad reward given");
      payReward();
      break;
    // Showing does not load a successor, so the next video is asked for here.
    case AdEvent::Closed: RequestAdmobRewardedAd(); break;
    default: break;
  }
}

}  // namespace dunmarra
