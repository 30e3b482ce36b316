#pragma once

#include "ads/networks/ad_wrapper.h"

namespace dunmarra {

/// Network C: an interstitial, a banner, an offer wall that gives no coins, and a rewarded video that pays at its end.
class IronSourceAdManager : public AdWrapper {
 public:
  void ShowInterstitialButtonClicked();
  void ShowOfferwallButtonClicked();
  void ShowRewardedVideoButtonClicked();
  bool isRewardedVideoAvailable() const { return rewarded_->ready(); }

  void showBanner();
  void hideBanner() { banner_->hide(); }

  // Ads that the network fetches only on demand. It reports no reward for them.
  void LoadDemandOnlyInterstitial() { demandOnlyInterstitial_->load(); }
  void ShowDemandOnlyInterstitial() { demandOnlyInterstitial_->show(); }
  void LoadDemandOnlyRewardedVideo() { demandOnlyRewarded_->load(); }
  void ShowDemandOnlyRewardedVideo();

  void onCreate() override;
  void onStart() override;

 private:
  void LoadInterstitialButtonClicked() { interstitial_->load(); }
  void rewardedEvent(AdEvent event);
  void bannerEvent(AdEvent event);

  Handle<AdSlot> banner_;
  Handle<AdSlot> interstitial_;
  Handle<AdSlot> offerWall_;
  Handle<AdSlot> rewarded_;
  Handle<AdSlot> demandOnlyInterstitial_;
  Handle<AdSlot> demandOnlyRewarded_;
};

}  // namespace dunmarra
