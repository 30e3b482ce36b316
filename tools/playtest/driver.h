#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/input/input.h"
#include "platform/ui/widget.h"

/// Plays the game as a person does, with fingers and keys, and as fast as the processor allows.
namespace dunmarra::playtest {

/// The game did not do what was asked or expected of it.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

// Time

/// Runs before every tick from now on, in place of the one before: a bot's turn. It must not let time pass.
void setBeforeTick(std::function<void()> action);
/// From now on a picture is drawn every so many ticks, as on a slow display. 0 ends that.
void drawEvery(int ticks);
/// Fails once an asset is missing.
void step(int ticks = 1);
void wait(float seconds);
/// False when the time runs out first.
bool waitUntil(const std::function<bool()>& condition, float limitSeconds);

// Input. Each lets the ticks pass that the game needs to see it.

/// A finger on the middle of the control of that name, once it is within reach and has been scrolled to.
/// `nth` picks among several of one name, from 1; 0 is the first on the topmost screen that has one.
void tap(std::string_view name, int nth = 0);
void hold(std::string_view name);
void release(std::string_view name);
/// What a control is on that no template made: the scene's own objects, and the immediate-mode buttons.
std::string sceneScreen(std::string_view sceneName);
inline constexpr std::string_view kOverlayScreen = "overlay";

/// The pixel that `tap` would touch.
Vec2 reachNamed(std::string_view name, int nth = 0);
/// False if the control does not come within reach in time.
bool tryTap(const Handle<ui::Widget>& control, float limitSeconds);

/// In display pixels, whatever is there.
void tapAt(Vec2 pixel);
/// Two fingers, down and up in the same tick.
void tapTogether(Vec2 pixel, Vec2 otherPixel);
void drag(Vec2 from, Vec2 to);
/// A thumb that goes down, slides like a drag, and stays down until `lift`: what steers the on-screen stick.
void slide(Vec2 from, Vec2 to);
void lift();
void pressKey(input::Key key);

// Timing

/// How long what a tap opens keeps a person waiting.
struct TapTiming {
  int ticks = 0;
  /// The game's own work in those ticks, the layout of what they show included.
  double tickMs = 0;
  /// Drawing a picture after each of them.
  double drawMs = 0;
  /// Drawing one picture of the screen as it was before the tap: what the display costs anyway.
  double steadyDrawMs = 0;
  /// What a 60 Hz display shows it in: no tick is shorter than its 1/60 s.
  double displayMs = 0;
};

/// Taps, then runs tick by tick, drawing each, until the screens or the scene differ from before, or, when `scene`
/// is given, until that scene is running. Fails after `limitSeconds` of ticks.
TapTiming timeTap(std::string_view name, std::string_view scene, float limitSeconds);

}  // namespace dunmarra::playtest
