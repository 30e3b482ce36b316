#pragma once

#include <string_view>

#include "state/generic_singleton.h"

namespace dunmarra {

/// Sends the game's custom events and adds up the time played at each resume. Reach it through
/// `AnalyticsManager::Instance()`.
class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
 public:
  enum class levelState { LEVEL_STARTED, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };

  /// What kind of ad was shown, or that there was none.
  void adsServed(std::string_view type);
  /// Where the ad configuration came from; also reports the start of the game.
  void AdsLoadStatus(std::string_view loc);
  /// A level's start and its end are each reported once per installation.
  void LevelStatus(levelState levelstate, int levelNumber);
  void miniEvents(std::string_view events, std::string_view status);
  void crossPromotionAnalysis(std::string_view status);

  void onApplicationPause(bool paused) override;
  void onQuit() override { userTimeSpent(); }

 private:
  void GameStartStatus();
  void userTimeSpent();
};

}  // namespace dunmarra
