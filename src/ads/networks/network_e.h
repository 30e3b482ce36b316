#pragma once

#include "ads/networks/ad_wrapper.h"

namespace dunmarra {

/// Network E: a video, and a rewarded video that pays when it is closed after its end. It has no banner. Unlike the
/// others it does not itself mark a reward as owed, so it pays only at the rewarded moment.
class UnityAdListener : public AdWrapper {
 public:
  void ShowVideoAd();
  void ShowRewardedVideoAd();
  bool isRewardedVideoReady() const { return rewarded_->ready(); }

  /// 50 points, in display pixels.
  static int GetBannerHeight();
  /// A button for the immediate-mode pass, which shows the video.
  void OnGUIss();

  void onCreate() override;

 private:
  void rewardedEvent(AdEvent event);

  Handle<AdSlot> video_;
  Handle<AdSlot> rewarded_;
  bool watchedToTheEnd_ = false;
};

}  // namespace dunmarra
