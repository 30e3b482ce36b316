/*
 * Keeps a star count per level in the preferences and works out from those counts which levels are
 * open.
 */
#include "state/map_progress.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/storage/prefs.h"

namespace dunmarra::map_progress {
namespace {

constexpr int kFirstLevel = 1;

std::string starsKey(int level) {
  return fmt::format("MapStars_{}", level);
}

}  // namespace

int stars(int level) {
  return std::clamp(prefs::getInt(starsKey(level)), 0, kMostStars);
}

// Even 0 stars won is stored as 1, which is what opens the next level.
void completeLevel(int level, int starsWon) {
  prefs::setInt(starsKey(level), std::max(stars(level), std::clamp(starsWon, 1, kMostStars)));
  prefs::save();
}

bool isLocked(int level) {
  return level > kFirstLevel && stars(level - 1) == 0;
}

// With stars on levels 1 and 2 only, this gives 3.
int highestOpenLevel() {
  int level = kFirstLevel;
  while (!isLocked(level + 1)) ++level;
  return level;
}

}  // namespace dunmarra::map_progress
