/*
 * Plays the part of a person at the device, advancing the engine tick by tick. Taps by name wait
 * until the control is steady and uncovered, take its middle and feed a finger to the input. Most
 * waiting goes through step, where the hook, periodic pictures, network waits and the check for
 * missing assets happen; the timed tap runs its own loop to measure the parts. File-level state
 * remembers which fingers are down between calls, so a hold or slide must be ended by its
 * counterpart.
 */
#include "playtest/driver.h"

#include <chrono>
#include <map>

#include "platform/base/catalog.h"
#include "platform/engine.h"
#include "platform/input/feed.h"
#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/overlay.h"
#include "platform/ui/screen.h"
#include "playtest/trace.h"
#include "playtest/view.h"

namespace dunmarra::playtest {
namespace {

constexpr float kReachSeconds = 5;
constexpr int kDragTicks = 20;
// A control that moves further than this in a tick would slide away under the finger.
constexpr float kSteadyPixels = 3;
// Clear of the small numbers, which bots use.
constexpr int kTapFinger = 100;
constexpr int kSecondTapFinger = 101;
// The thumb has its own finger, so a slide can stay down while other commands tap.
constexpr int kThumbFinger = 99;

std::function<void()> beforeTick;
// At 0 no periodic pictures are drawn.
int ticksToAPicture = 0;
std::map<std::string, int, std::less<>> holdingFingers;
// Counts up before use, so the first hold gets finger 102. Numbers are not reused, and holds
// cannot clash with the tapping fingers.
int lastHoldingFinger = kSecondTapFinger;
bool thumbIsDown = false;

// A positive nth counts from 1 over all controls of that name. With 0 the choice is the first one
// in the layer of the last: for layers 1, 1, 2, 2 it is the third. Too high a number gives null,
// which reach treats as not there yet.
ui::Widget* findControl(std::string_view name, int nth) {
  std::vector<ui::Widget*> named = controlsWithinReach();
  std::erase_if(named, [name](const ui::Widget* control) { return control->object().name() != name; });
  if (named.empty() || nth > std::ssize(named)) return nullptr;
  if (nth > 0) return named[nth - 1];
  return *std::ranges::find(named, layerOf(*named.back()), [](const ui::Widget* control) { return layerOf(*control); });
}

/// Waits until a finger on the middle of the control would land on it, and gives that pixel.
std::optional<Vec2> reach(const std::function<ui::Widget*()>& find, float limitSeconds) {
  std::optional<Vec2> middle;
  const auto isSteady = [&] {
    // Taking the old position also clears it, so a control that vanishes for a tick has to prove
    // itself steady again.
    const std::optional<Vec2> before = std::exchange(middle, std::nullopt);
    ui::Widget* control = find();
    if (!control) return false;
    middle = control->screenRect().center();
    // Something else would get the touch. If the control is in a scroll view, it is scrolled
    // towards, and a later tick looks again.
    if (ui::widgetAt(*middle) != control) {
      if (auto* list = control->object().getInParents<ui::ScrollView>()) list->scrollTo(*control);
      return false;
    }
    // Needs a position from the tick before, so a control is never accepted on first sight. At a
    // pixel scale of 2 it must have moved less than 6 pixels.
    return before && glm::distance(*before, *middle) < kSteadyPixels * ui::pixelScale() && ui::acceptsTaps();
  };
  return waitUntil(isSteady, limitSeconds) ? middle : std::nullopt;
}

/// Down at `from`, and on to `to` over a third of a second.
void moveFinger(int finger, Vec2 from, Vec2 to) {
  input::feed::fingerDown(finger, from);
  for (int tick = 1; tick <= kDragTicks; ++tick) {
    step();
    input::feed::fingerMove(finger, lerp(from, to, static_cast<float>(tick) / kDragTicks));
  }
  step();
}

}  // namespace

void setBeforeTick(std::function<void()> action) {
  beforeTick = std::move(action);
}

void drawEvery(int ticks) {
  ticksToAPicture = ticks;
}

void step(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    // The hook is skipped while the engine is suspended, though the tick is still made.
    if (beforeTick && !engine::suspended()) beforeTick();
    engine::tick();
    if (ticksToAPicture > 0 && clock::ticks() % ticksToAPicture == 0) drawPicture();
    // Nothing else in this loop paces the ticks to real time, so without this wait game time could
    // run far ahead of network replies.
    http::waitUntilIdle(clock::kTickSeconds);
    if (missingAssetCount() > 0) break;
  }
  // Checked outside the loop too, so even a call with no ticks reports an asset that was already
  // missing.
  if (missingAssetCount() > 0) fail("an asset is missing: the log names it");
}

void wait(float seconds) {
  step(static_cast<int>(std::lround(seconds * clock::kTicksPerSecond)));
}

bool waitUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the remaining ticks, so it gets a last look after the final
  // tick: a limit of 3 ticks allows four tests. A limit of 0 tests once.
  for (long ticksLeft = std::lround(limitSeconds * clock::kTicksPerSecond); !condition(); --ticksLeft) {
    if (ticksLeft <= 0) return false;
    step();
  }
  return true;
}

Vec2 reachNamed(std::string_view name, int nth) {
  // Overlay buttons come before the game's controls. They are taken at once, without waiting for
  // steadiness, and nth is not applied to them.
  for (const overlay::Button& button : overlay::buttons()) {
    if (button.text != name) continue;
    trace::reached(name, kOverlayScreen);
    return button.pixelRect.center();
  }
  const auto middle = reach([&] { return findControl(name, nth); }, kReachSeconds);
  if (!middle) fail("\"{}\" is not within reach", name);
  // No tick has passed since reach succeeded, so the second search finds the same control and
  // cannot give null.
  const std::string& screen = findControl(name, nth)->object().root().templatePath();
  // An empty template path means that the control belongs to the scene itself, so the scene's name
  // stands in for the screen.
  trace::reached(name, screen.empty() ? sceneScreen(scene::name()) : screen);
  return *middle;
}

std::string sceneScreen(std::string_view sceneName) {
  return fmt::format("scene {}", sceneName);
}

void tap(std::string_view name, int nth) {
  tapAt(reachNamed(name, nth));
}

// Unlike tap, this reports failure to the caller and does not end the script.
bool tryTap(const Handle<ui::Widget>& control, float limitSeconds) {
  const auto find = [&control] {
    const auto controls = controlsWithinReach();
    // The list is searched again on each attempt, since the control may leave reach while this
    // waits.
    return std::ranges::find(controls, control.get()) == controls.end() ? nullptr : control.get();
  };
  const auto middle = reach(find, limitSeconds);
  if (middle) tapAt(*middle);
  return middle.has_value();
}

void hold(std::string_view name) {
  if (holdingFingers.contains(name)) fail("\"{}\" is held already", name);
  const Vec2 middle = reachNamed(name);
  // Recorded after the control was reached, so a failed search leaves no entry behind.
  holdingFingers.emplace(name, ++lastHoldingFinger);
  input::feed::fingerDown(lastHoldingFinger, middle);
  step();
}

void release(std::string_view name) {
  // The finger is found by the name given to hold, not by looking for the control, so it can be
  // lifted even if the control has gone.
  const auto held = holdingFingers.find(name);
  if (held == holdingFingers.end()) fail("\"{}\" is not held", name);
  input::feed::fingerUp(held->second);
  holdingFingers.erase(held);
  step();
}

void tapAt(Vec2 pixel) {
  input::feed::fingerDown(kTapFinger, pixel);
  // Both events are fed before any tick, so the tap is complete when the engine next runs.
  input::feed::fingerUp(kTapFinger);
  step(2);
}

void tapTogether(Vec2 pixel, Vec2 otherPixel) {
  // The second finger goes down and comes up before the first, all ahead of the next tick.
  input::feed::fingerDown(kSecondTapFinger, otherPixel);
  input::feed::fingerDown(kTapFinger, pixel);
  input::feed::fingerUp(kSecondTapFinger);
  input::feed::fingerUp(kTapFinger);
  step(2);
}

void drag(Vec2 from, Vec2 to) {
  moveFinger(kTapFinger, from, to);
  input::feed::fingerUp(kTapFinger);
  step();
}

void slide(Vec2 from, Vec2 to) {
  // The flag is set in the same step that tests it, and it stays set until lift.
  if (std::exchange(thumbIsDown, true)) fail("the thumb is down already");
  moveFinger(kThumbFinger, from, to);
}

void lift() {
  if (!std::exchange(thumbIsDown, false)) fail("the thumb is not down");
  input::feed::fingerUp(kThumbFinger);
  step();
}

void pressKey(input::Key key) {
  input::feed::keyDown(key);
  input::feed::keyUp(key);
  step(2);
}

// Sums the cost of the ticks and pictures from the tap until its result has been shown. It calls
// the engine directly and not through step, so the hook and the periodic pictures do not distort
// the figures.
TapTiming timeTap(std::string_view name, std::string_view scene, float limitSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto millisecondsSince = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  const Vec2 pixel = reachNamed(name);
  // The display already shows the screen that is tapped, with all that it has rasterised.
  drawPicture();
  finishDrawing();
  TapTiming timing;
  const auto steadyStart = Clock::now();
  // The picture before this one has done any pending rasterising, so this one gives the cost of an
  // unchanged screen as a baseline.
  drawPicture();
  finishDrawing();
  timing.steadyDrawMs = millisecondsSince(steadyStart);
  const std::string sceneBefore = scene::name();
  const std::vector<std::string> screensBefore = scene::openTemplates();
  const auto arrived = [&] {
    // A change is required even when a scene is named, so being in that scene already does not
    // count as arrival. Without a name any newly opened or closed screen is enough.
    const bool changed = scene::name() != sceneBefore || scene::openTemplates() != screensBefore;
    return scene.empty() ? changed : changed && scene::name() == scene && !scene::loading();
  };

  input::feed::fingerDown(kTapFinger, pixel);
  input::feed::fingerUp(kTapFinger);
  const long limitTicks = std::lround(limitSeconds * clock::kTicksPerSecond);
  // What arrives starts in the tick after it: that tick and its picture are waited for too.
  bool lastTick = false;
  while (true) {
    // Compares before it counts, so with a limit of 3 ticks the fourth round fails.
    if (timing.ticks++ >= limitTicks) fail("nothing arrived within {} s", limitSeconds);
    const auto tickStart = Clock::now();
    engine::tick();
    // Layout is done here so that its cost falls under the tick and not under the picture.
    ui::layOut();
    const double tickMs = millisecondsSince(tickStart);
    const auto drawStart = Clock::now();
    drawPicture();
    finishDrawing();
    const double drawMs = millisecondsSince(drawStart);
    // Outside both measured spans, so waiting for the network does not count as work.
    http::waitUntilIdle(clock::kTickSeconds);
    if (missingAssetCount() > 0) fail("an asset is missing: the log names it");
    timing.tickMs += tickMs;
    timing.drawMs += drawMs;
    // A picture cannot be shown sooner than a tick lasts: if a tick were 20 ms, 5 ms of work would
    // count as 20, and 30 ms as 30.
    timing.displayMs += std::max(tickMs + drawMs, 1000.0 * clock::kTickSeconds);
    if (lastTick) return timing;
    // Set after the sums, so the round that follows arrival is measured in full before the
    // function returns.
    lastTick = arrived();
  }
}

}  // namespace dunmarra::playtest
