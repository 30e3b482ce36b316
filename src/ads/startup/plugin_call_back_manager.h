#pragma once

#include <sigc++/signal.h>

#include "ads/subscriptions.h"
#include "platform/scene/component.h"

namespace dunmarra {

/// Counts the launch and answers the ad controller's events for the whole run.
class PluginCallBackManager : public Component {
 public:
  static constexpr int kRewardCoins = 20;

  /// Raised once the coins for a video are in the balance, for whatever shows it.
  static inline sigc::signal<void()> rewardPaid;

  /// The number of launches, this one included.
  static int getRateDialogMethodology();

  Handle<Object> loadingMenu;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override { subscriptions_.clear(); }

 private:
  static void setRateDialogMethodology();
  static void GaveReward();
  static void NoRewardedVideo();
  static void LoadScene();

  Subscriptions subscriptions_;
};

/// Starts to load the scene with the next build index.
void loadNextSceneAsync();

}  // namespace dunmarra
