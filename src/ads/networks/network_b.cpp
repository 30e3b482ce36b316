/*
 * Drives the three slots of network B. The interstitial is loaded on creation and again after each
 * attempt to show it, the banner whenever it is shown. The rewarded video is loaded through a
 * small state machine: its events move `state_`, and LoadRewardedVideo() reads it to avoid a
 * second request.
 */
#include "ads/networks/network_b.h"

#include "ads/ad_constants.h"

namespace dunmarra {
namespace {

AdRequest request(AdKind kind, const std::string& placement) {
  return {.network = AdNetwork::B, .kind = kind, .unitId = placement};
}

}  // namespace

void FacebookAdListener::onCreate() {
  interstitialAd_ =
      addSlot(request(AdKind::Interstitial, AdConstants::fbInterstitial), &FacebookAdListener::interstitialEvent);
  rewardedVideoAd_ = addSlot(request(AdKind::Rewarded, AdConstants::fbRewardedID), &FacebookAdListener::rewardedEvent);
  adView_ = addSlot(request(AdKind::Banner, AdConstants::fbBannerID), &FacebookAdListener::bannerEvent);
  interstitialAd_->load();
}

void FacebookAdListener::ShowStaticAd() {
  tryToShow(*interstitialAd_, "INTERSTITIAL");
  interstitialAd_->load();
}

void FacebookAdListener::LoadRewardedVideo() {
  // LOADED lasts until the video closes or fails, so this also holds while it is on the screen.
  // DEFAULT, SHOWN and FAILED let a new request through.
  if (state_ == RewardedAdState::LOADING || state_ == RewardedAdState::LOADED) return;
  state_ = RewardedAdState::LOADING;
  rewardedVideoAd_->load();
}

void FacebookAdListener::ShowRewardedVideo() {
  // Uses the form that reports nothing, because the served report is sent on closing.
  if (tryToShow(*rewardedVideoAd_)) {
    AdConstants::isRewardedAd = true;
  } else {
    // Asks again after a failure, but has no effect while a request is still running.
    LoadRewardedVideo();
  }
}

void FacebookAdListener::ShowBannerAd() {
  adView_->load();
  adView_->show();
}

void FacebookAdListener::interstitialEvent(AdEvent event) {
  if (event == AdEvent::Loaded) log::debug("Fb Interstitial ad loaded.");
  if (event == AdEvent::FailedToLoad) log::debug("Fb Interstitial ad failed to load with error: no fill");
  if (event == AdEvent::Opened) log::debug("Fb Interstitial ad logged impression.");
  if (event == AdEvent::Clicked) log::debug("Fb Interstitial ad clicked.");
}

void FacebookAdListener::rewardedEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded: state_ = RewardedAdState::LOADED; break;
    case AdEvent::FailedToLoad:
    // Leaving LOADING or LOADED here is what lets a later request through; otherwise one failure
    // would block the video for the rest of the run.
    case AdEvent::FailedToShow: state_ = RewardedAdState::FAILED; break;
    case AdEvent::Closed:
      // Must come before the reload below, which would return at once if the state were still
      // LOADED.
      state_ = RewardedAdState::SHOWN;
      // Reports only if this closing paid, so a reward already settled is not counted again.
      if (payReward()) reportServed("REWARDED");
      LoadRewardedVideo();
      break;
    default: break;
  }
}

void FacebookAdListener::bannerEvent(AdEvent event) {
  if (event == AdEvent::Loaded) log::debug("Banner loaded.");
  if (event == AdEvent::FailedToLoad) log::debug("Banner failed to load with error: no fill");
  if (event == AdEvent::Opened) log::debug("Banner logged impression.");
  if (event == AdEvent::Clicked) log::debug("Banner clicked.");
}

}  // namespace dunmarra
