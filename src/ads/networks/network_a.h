#pragma once

#include "ads/networks/ad_wrapper.h"

namespace dunmarra {

/// Network A: two interstitials, a rewarded video that pays at its end, and the banner of every screen.
class AdmobAdListener : public AdWrapper {
 public:
  void ShowStaticAd();
  void ShowVideoAd();
  void ShowRewardedAd();
  void RequestAdmobRewardedAd() { rewardedAd_->load(); }
  bool isAdmobRewardedAdLoaded() const { return rewardedAd_->ready(); }

  virtual void ShowBannerAd();
  void HideBannerAd() { bannerView_->hide(); }
  /// A banner a quarter of the screen wide and tall.
  void RequestCustomBannerAd();
  void HideCustomBannerAd() { customBannerView_->hide(); }

  BannerPosition adposition = BannerPosition::Bottom;
  bool tagForChildDirectedTreatment = false;

  void onCreate() override;
  void onStart() override;

 protected:
  /// Makes the slots. `base` holds what every request carries.
  void addSlots(const AdRequest& base, BannerPosition customPosition);
  virtual void bannerEvent(AdEvent event);
  virtual void rewardedEvent(AdEvent event);

  Handle<AdSlot> bannerView_;

 private:
  Handle<AdSlot> customBannerView_;
  Handle<AdSlot> interstitial_;
  Handle<AdSlot> interstitialVideo_;
  Handle<AdSlot> rewardedAd_;
};

}  // namespace dunmarra
