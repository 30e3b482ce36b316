#pragma once

#include "platform/audio/audio.h"
#include "platform/ui/controls.h"

namespace dunmarra {

/// The statistics screen. Its bar climbs to the win rate, ticking as it goes.
class PlayerAchievementsMenu : public Component {
 public:
  void onStart() override;
  void onFrame() override;

  void backButtonClicked();
  void progressBarHelpButton();

  Handle<ui::Label> totalMatchesWonLabel;
  Handle<ui::Label> totalMatchesPlayedLabel;
  Handle<ui::Label> winRateLabel;
  Handle<ui::Label> challengesLabel;
  Handle<ui::Label> percentageSliderLabel;
  Handle<ui::Slider> progressSlider;
  Handle<AudioSource> progressIncreaseSound;

 private:
  void showProgress();

  /// Whole steps of the bar, so that no rounding carries it past the rate.
  int step_ = 0;
  int lastStep_ = 0;
};

/// A panel that gives stars for the share of matches won outright.
class PlayerProgressSubmenuManager : public Component {
 public:
  void onCreate() override;

  Handle<ui::Label> winPercentageLabel;
  Handle<ui::Sprite> starsSprite;
};

void buildStatisticsMenu(Object& root);

}  // namespace dunmarra
