#pragma once

#include "ads/ads.h"
#include "ads/subscriptions.h"
#include "platform/ui/label.h"
#include "state/names.h"

// The components of scenes::kAdTestScene, in which a developer tries the ad side by hand.
namespace dunmarra {

/// One handler for each button of the scene. They expect the ad controller, which the scene sees to.
class TESTING : public Component {
 public:
  void nextScene();
  void backScene();
  void shiftScene();

  void MoreGames() { ads::raise(ads::Moment::OnMoreGames); }
  void OnMainMenuState() { ads::raise(ads::Moment::OnMainMenu); }
  void OnPauseMenuState() { ads::raise(ads::Moment::OnPause); }
  void HalfSummaryState() { ads::raise(ads::Moment::OnHalfSummaryMenu); }
  void OnRewardedState() { ads::raise(ads::Moment::OnRewarded); }
  void OnGameOverState() { ads::raise(ads::Moment::OnGameOver); }

  /// The button is named after its ad code.
  void callAds(Object& button);
  void CrossPromotionAd();
  void showCrossPromotion();
  void playCrossPromoVideoAd();

  void AdmobBannerShow() { ads::showBanner(); }
  void AdmobBannerHide() { ads::hideBanner(); }
  void OtherBannerShow();
  void OtherBannerHide();

  void promptRateMenu() { ads::promptRateMenu(); }
  void removeAds();

  void sendLevelAnalyticsOnStart();
  void sendLevelAnalyticsOnEnd();
  void addLevel() { ++level_; }

 private:
  int otherBanner_ = 2;
  int level_ = 1;
};

/// A second set of buttons, drawn in the immediate-mode pass.
class AdtestingButtons : public Component {
 public:
  void onStart() override { ads::raise(ads::Moment::OnBecomeActive); }
  void onOverlay() override;
};

/// Shows the rewards on a label.
class PluginCallBackTest : public Component {
 public:
  Handle<ui::Label> reward;

  void onEnable() override;
  void onDisable() override { subscriptions_.clear(); }

 private:
  void GaveReward();
  static void NoRewardedVideo();

  Subscriptions subscriptions_;
  int val_ = 20;
};

class HarnessSetUp : public Component {
 public:
  /// Changes between the two sets of buttons, which each need the whole screen.
  void switchButtons();

  Handle<Object> page;
  Handle<Object> immediateButtons;

  /// Makes the ad controller from the local configuration if start-up has not, and keeps it from leading on.
  void onCreate() override;
};

}  // namespace dunmarra
