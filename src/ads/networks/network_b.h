#pragma once

#include "ads/networks/ad_wrapper.h"

namespace dunmarra {

/// Network B: an interstitial, a banner, and a rewarded video that pays when it is closed, watched or not.
class FacebookAdListener : public AdWrapper {
 public:
  void ShowStaticAd();
  void ShowRewardedVideo();
  /// Does nothing while one is on its way, waits to be shown, or is on the screen.
  void LoadRewardedVideo();
  bool isRewardedLoaded() const { return rewardedVideoAd_->ready(); }

  void ShowBannerAd();
  void HideBannerAd() { adView_->hide(); }

  void onCreate() override;
  void onStart() override { LoadRewardedVideo(); }

 private:
  enum class RewardedAdState { DEFAULT, LOADING, LOADED, SHOWN, FAILED };

  void interstitialEvent(AdEvent event);
  void rewardedEvent(AdEvent event);
  void bannerEvent(AdEvent event);

  Handle<AdSlot> adView_;
  Handle<AdSlot> interstitialAd_;
  Handle<AdSlot> rewardedVideoAd_;
  RewardedAdState state_ = RewardedAdState::DEFAULT;
};

}  // namespace dunmarra
