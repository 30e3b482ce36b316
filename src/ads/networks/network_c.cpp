/*
 * Drives six slots of network C, all made in onCreate. The banner and the interstitial are loaded
 * in onStart, the offer wall and the main rewarded video are marked as reloading, and the
 * demand-only pair waits for explicit calls. Only the main rewarded slot has a listener that pays.
 */
#include "ads/networks/network_c.h"

#include "ads/ad_constants.h"

namespace dunmarra {
namespace {

constexpr const char* kDemandOnlyInstance = "0";

AdRequest request(AdKind kind, std::string instance = {}) {
  return {.network = AdNetwork::C, .kind = kind, .appId = AdConstants::ironSourceAppID, .unitId = std::move(instance)};
}

AdRequest reloading(AdKind kind) {
  AdRequest made = request(kind);
  // The class never calls load() on the slots made this way, so they depend on this mark to be
  // filled.
  made.reloads = true;
  return made;
}

}  // namespace

void IronSourceAdManager::onCreate() {
  banner_ = addSlot(request(AdKind::Banner), &IronSourceAdManager::bannerEvent);
  interstitial_ = addSlot(request(AdKind::Interstitial));
  offerWall_ = addSlot(reloading(AdKind::OfferWall));
  rewarded_ = addSlot(reloading(AdKind::Rewarded), &IronSourceAdManager::rewardedEvent);
  demandOnlyInterstitial_ = addSlot(request(AdKind::Interstitial, kDemandOnlyInstance));
  demandOnlyRewarded_ = addSlot(request(AdKind::Rewarded, kDemandOnlyInstance));
}

void IronSourceAdManager::onStart() {
  banner_->load();
  LoadInterstitialButtonClicked();
}

void IronSourceAdManager::ShowInterstitialButtonClicked() {
  tryToShow(*interstitial_, "VIDEO");
  LoadInterstitialButtonClicked();
}

void IronSourceAdManager::ShowOfferwallButtonClicked() {
  tryToShow(*offerWall_, "INTERSTITIAL");
}

void IronSourceAdManager::ShowRewardedVideoButtonClicked() {
  // A miss needs no request of its own here, as the slot reloads by itself.
  if (tryToShow(*rewarded_, "REWARDED")) AdConstants::isRewardedAd = true;
}

void IronSourceAdManager::ShowDemandOnlyRewardedVideo() {
  if (tryToShow(*demandOnlyRewarded_, "REWARDED")) {
    AdConstants::isRewardedAd = true;
  } else {
    // This call then only fetches, and a later call is needed to show the video.
    LoadDemandOnlyRewardedVideo();
  }
}

void IronSourceAdManager::showBanner() {
  banner_->show();
  reportServed("BANNER");
}

void IronSourceAdManager::rewardedEvent(AdEvent event) {
  if (event == AdEvent::Rewarded) payReward();
}

void IronSourceAdManager::bannerEvent(AdEvent event) {
  // Keeps the banner loaded at start off the screen until showBanner() is called afterwards.
  if (event == AdEvent::Loaded) hideBanner();
}

}  // namespace dunmarra
