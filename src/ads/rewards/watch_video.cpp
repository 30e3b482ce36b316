/*
 * Answers a press by raising the rewarded moment, and pays for a finished video by completing
 * currentLevelNumber with the most stars. That number is as of the last CheckUnlockedLevel, which
 * onStart runs.
 */
#include "ads/rewards/watch_video.h"

#include "ads/ads.h"
#include "platform/scene/object.h"
#include "state/map_progress.h"

namespace dunmarra {

void WatchVideo::CheckUnlockedLevel() {
  currentLevelNumber = map_progress::highestOpenLevel();
}

bool WatchVideo::IsLevelLocked(int number) {
  return map_progress::isLocked(number);
}

void WatchVideo::onPointerPress() {
  log::debug("Watch video button clicked");
  ads::raise(ads::Moment::OnRewarded);
}

void WatchVideo::OnVideoComplete() {
  log::debug("Video completed: Unlock Level");
  map_progress::completeLevel(currentLevelNumber, map_progress::kMostStars);
  object().setActive(false);
}

}  // namespace dunmarra
