#pragma once

#include <cstdint>

namespace dunmarra::clock {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTickSeconds = 1.0F / kTicksPerSecond;

namespace detail {
inline float timeScale = 1;
inline float frameTime = kTickSeconds;
inline int holds = 0;
inline int64_t ticks = 0;
inline double gameSeconds = 0;
}  // namespace detail

/// 1 runs the game and 0 pauses it. A change is felt from the next tick on.
inline void setTimeScale(float scale) {
  detail::timeScale = scale;
}
inline float timeScale() {
  return detail::timeScale;
}

/// Whether a `GameHold` keeps the game still, whatever the time scale says.
inline bool held() {
  return detail::holds > 0;
}

/// The game time that this tick covers: 0 while paused.
inline float frameTime() {
  return detail::frameTime;
}
inline int64_t ticks() {
  return detail::ticks;
}
/// Since start-up, leaving out pauses.
inline double gameSeconds() {
  return detail::gameSeconds;
}
/// Since start-up, whatever the time scale. Counted in ticks, so it is the same in every replay.
inline double realSeconds() {
  return static_cast<double>(detail::ticks) / kTicksPerSecond;
}

/// The engine's, at the start of a tick.
inline void advance() {
  ++detail::ticks;
  detail::frameTime = held() ? 0 : kTickSeconds * detail::timeScale;
  detail::gameSeconds += detail::frameTime;
}

/// Counts a wait down in whole ticks, so that 0.5 s is always 30 of them and never 31.
class Countdown {
 public:
  explicit Countdown(float seconds = 0, bool ignoreTimeScale = false)
      : ticksLeft_(seconds * kTicksPerSecond), startTick_(ticks()), ignoreTimeScale_(ignoreTimeScale) {}

  /// Call once a tick; true when the wait is over. The tick in which the wait began does not count.
  bool elapse() {
    constexpr float kRounding = 0.01F;
    const float step = ignoreTimeScale_ ? 1 : frameTime() / kTickSeconds;
    if (ticks() == startTick_ || step == 0) return false;
    ticksLeft_ -= step;
    return ticksLeft_ < kRounding;
  }

 private:
  float ticksLeft_;
  int64_t startTick_;
  bool ignoreTimeScale_;
};

}  // namespace dunmarra::clock
