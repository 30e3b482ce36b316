#pragma once

#include "ads/networks/network_a.h"

namespace dunmarra {

/// Network A as the other phone system has it: it loads nothing ahead, keeps one banner for the whole run, and
/// marks its requests by the stored consent.
class IosAdmobAdListener : public AdmobAdListener {
 public:
  static inline sigc::signal<void()> OnLoadedBannerTrue;

  void ShowBannerAd() override;

  void onCreate() override;
  void onStart() override {}

 private:
  void bannerEvent(AdEvent event) override;
  void rewardedEvent(AdEvent event) override;

  bool hasBanner_ = false;
};

}  // namespace dunmarra
