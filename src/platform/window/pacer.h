#pragma once

#include <algorithm>

#include "platform/scene/clock.h"

namespace dunmarra {

/// Turns the time that passes into whole ticks, so that the game runs at one speed on every display.
class Pacer {
 public:
  /// After a longer hold-up the game goes on from where it was, and does not race to catch up.
  static constexpr int kMostTicks = 15;

  /// How many ticks to run now.
  int ticksFor(double seconds) {
    owed_ = std::min<double>(owed_ + seconds * clock::kTicksPerSecond, kMostTicks);
    const int ticks = owed_ < kFirstTickDue ? 0 : std::max(1, static_cast<int>(owed_));
    owed_ -= ticks;
    return ticks;
  }

  double secondsToNextTick() const { return std::max(0.0, 1 - owed_) / clock::kTicksPerSecond; }

 private:
  // One tick may run a little early. A 60 Hz display then gets one for each picture, not none and two by turns.
  static constexpr double kFirstTickDue = 0.6;

  double owed_ = 0;
};

}  // namespace dunmarra
