/*
 * Counts the levels of all the islands, and answers a tap on a level's button with a shake if it
 * is locked, or else with `levelReached`.
 */
#include "competitions/map/level_map.h"

#include "competitions/map/islands.h"
#include "platform/scene/tween.h"
#include "state/map_progress.h"

namespace dunmarra {
namespace {

void shake(Object& object) {
  constexpr float kReach = 9;
  constexpr float kSwings = 3;
  tween::run(object,
             [&object](float t) {
               // The swing shrinks from 9 to 0, which leaves the object at its local zero.
               object.setLocalPosition({kReach * (1 - t) * std::sin(t * kSwings * 2 * kPi), 0, 0});
             },
             {.seconds = 0.4F, .ease = tween::Ease::Linear});
}

}  // namespace

int LevelMap::levelCount() {
  size_t count = 0;
  for (const Island& island : islands()) count += island.levels.size();
  return static_cast<int>(count);
}

int LevelMap::newestLevel() {
  return std::min(map_progress::highestOpenLevel(), levelCount());
}

void LevelMap::levelClicked(Object& button) {
  // A button's index is its level less one, so `buttons` must keep the levels' order.
  const int level = static_cast<int>(std::ranges::find(buttons, Handle<Object>(button)) - buttons.begin()) + 1;
  if (map_progress::isLocked(level)) return shake(button);
  levelReached.emit(level);
}

}  // namespace dunmarra
