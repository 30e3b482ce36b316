#pragma once

#include "ads/networks/ad_wrapper.h"

namespace dunmarra {

/// Network D: an interstitial and a rewarded video. The reward is paid when the next video has loaded, which
/// closing one sets off.
class ApplovinAdListener : public AdWrapper {
 public:
  void ShowInterstitial();
  void RequestInterstital();
  void ShowRewardedAd();
  void loadRewardedAd() { rewarded_->load(); }
  bool isRewardedAdReady() const { return rewarded_->ready(); }

  void onCreate() override;

 private:
  void interstitialEvent(AdEvent event);
  void onAppLovinEventReceived(AdEvent event);

  Handle<AdSlot> interstitial_;
  Handle<AdSlot> rewarded_;
};

}  // namespace dunmarra
