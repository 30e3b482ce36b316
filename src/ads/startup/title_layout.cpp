/*
 * Builds the loading title: a backdrop, a logo that grows into place, and a column with the
 * progress bar above its caption. The bar follows elapsed time, not the real loading. A linear
 * tween feeds seconds into an exponential curve, whose result sets both the bar and the ball. The
 * tweens ignore the time scale.
 */
#include "ads/startup/title_layout.h"

#include <cmath>

#include "art/theme/theme.h"
#include "platform/scene/tween.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kTrackWidth = 520;
constexpr float kBallSize = 52;

// Nobody knows how long the download will take, so the ball slows down for ever and never quite arrives. It is
// nine tenths of the way there when a start without a download ends.
float progressAfter(float seconds) {
  constexpr float kSecondsToTwoThirds = 1.5F;
  // Gives 0 at the start, about 0.63 after 1.5 seconds and about 0.86 after 3.
  return 1 - std::exp(-seconds / kSecondsToTwoThirds);
}

void addProgress(ui::Widget& parent) {
  constexpr float kLongestWait = 15;
  auto& track = meter(parent, kLime, {.width = kTrackWidth, .height = 16});
  track.track.fill = kNight.withAlpha(0.7F);
  auto& ball = ui::add<ui::Sprite>(track, "title_ball",
                                   ui::Layout{.width = kBallSize,
                                              .height = kBallSize,
                                              .anchor = Anchor::Left,
                                              .offset = {-kBallSize / 2, 0},
                                              .floating = true});
  // The tween goes on calling this after the function has returned, so it may hold references to
  // the widgets but not to locals.
  const auto roll = [&track, &ball](float t) {
    track.setValue(progressAfter(t * kLongestWait));
    // Both move by the same value: at 0.5 the ball is 260 along the track of 520.
    ball.object().setLocalPosition({track.value() * kTrackWidth, 0, 0});
  };
  // Linear, because progressAfter already bends the time; another easing would bend it twice. The
  // bar rests once the 15 seconds are over, while the ball goes on turning.
  tween::run(track.object(), roll, {.seconds = kLongestWait, .ease = tween::Ease::Linear, .ignoreTimeScale = true});
  tween::rotateBy(
      ball.object(), {0, 0, -360},
      {.seconds = 0.9F, .ease = tween::Ease::Linear, .loop = tween::Loop::Restart, .ignoreTimeScale = true});
}

}  // namespace

void buildTitleScreen(Object& root) {
  auto& layer = root.add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Loading, .modal = true});
  ui::add<ui::Sprite>(layer, "title_backdrop", kOverParent).scaling = ui::Scaling::Cover;

  auto& logo = ui::add<ui::Sprite>(layer, "logo", ui::Layout{.width = 860, .offset = {0, -100}});
  tween::scaleFrom(logo.object(), Vec3{0.85F},
                   {.seconds = 0.7F, .ease = tween::Ease::OutBack, .ignoreTimeScale = true});

  auto& foot = ui::column(layer, {.anchor = Anchor::Bottom, .offset = {0, -kSpaceXL}, .gap = kSpaceL + kSpaceS});
  addProgress(foot);
  text(foot, "Loading...", kHeading);
}

}  // namespace dunmarra
