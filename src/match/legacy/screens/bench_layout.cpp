/*
 * Puts test controls and captions over a scene, as a bar at the top left, as textures on the
 * screen, or both. A button in the bar either carries a component that answers the tap itself or
 * is given a handler into a component elsewhere. The ball and cameras passed in must already
 * exist, as the controls act on them directly.
 */
#include "match/legacy/screens/bench_layout.h"

#include "art/theme/theme.h"
#include "match/legacy/hud_buttons.h"
#include "match/legacy/test_tools.h"
#include "match/legacy/touch_controls.h"
#include "match/ui/hud/hud_labels.h"
#include "platform/render/flat/sprites.h"

namespace dunmarra {
namespace {

using namespace theme;

class StickReadOut : public Component {
 public:
  explicit StickReadOut(Joystick_Script& stick) : stick_(stick) {}

  void onLateFrame() override {
    object().get<ui::Label>()->setText(fmt::format("x {:.1f}  y {:.1f}", stick_->position().x, stick_->position().y));
  }

 private:
  Handle<Joystick_Script> stick_;
};

/// A row at the top left, clear of the match's score.
ui::Panel& addBar() {
  // Each call makes a layer of its own at the same spot, so two bars in one scene would overlap.
  auto& layer = scene::createObject("Bench").add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Hud});
  return panel(layer, {.anchor = Anchor::TopLeft, .offset = {kSpaceL, 96}, .flow = ui::Flow::Row});
}

Object& addOverlay(const char* sprite, Rect inset) {
  constexpr int kPixels = 192;
  Object& object = scene::createObject(sprite);
  // The lambda keeps the bare pointer and may paint after this function returns, so `sprite` must
  // outlive the texture, as a string literal does.
  object.add<OverlayTexture>(std::make_shared<Texture>([sprite] { return sprites::paint(sprite, kPixels, kPixels); }),
                             inset);
  return object;
}

}  // namespace

void addBenchTitle(std::string_view title, std::string_view keys) {
  auto& bar = addBar();
  text(bar, "", kHeading).setText(title);
  if (!keys.empty()) text(bar, "", kNote).setText(keys);
}

void addTestingBar() {
  auto& bar = addBar();
  text(bar, "", kFigure, {.width = 140}).object().add<FPSTest>();
  // The handler is left empty because the component added to the button's object answers onTap.
  const IconButton pause = iconButton(bar, "pause", {}, {.name = "PauseResumeHUD"});
  pause.object.add<PauseResumeHUD>(pause.icon);
  iconButton(bar, "settings", {}, {.name = "PauseButton"}).object.add<HudScript>();
  iconButton(bar, "home", {}, {.name = "HomeButtonHUD"}).object.add<HomeButtonHUD>();
  iconButton(bar, "restart", {}, {.name = "PlayMatchHUD"}).object.add<PlayMatchHUD>();

  auto& extras = bar.object().add<HudExtras>();
  extras.joystickDummyButton = iconButton(bar, "stick_knob", HANDLER(extras, joystickDummyButtonClicked)).object;
  iconButton(bar, "clock", HANDLER(extras, showReplayButton));
  extras.everyplayReplayButton = icon(bar, "video", 48, kLime).object();
  // Must follow the line that sets everyplayReplayButton, which it uses. The icon then stays
  // hidden until the clock button is tapped, which also sets it to hide again 7 seconds later.
  extras.hideReplayButton();
}

void addPixelControls(Ball& ball) {
  addOverlay("stick_base", {30, 40, 160, 160}).add<SetSizeResolution>();
  Object& knob = addOverlay("stick_knob", {70, 99, 80, 80});
  knob.setTag(Joystick_Script::joysticksTag);
  auto& stick = knob.add<Joystick_Script>();
  stick.deadZone = Vec2{0.1F};
  stick.normalize = true;
  text(addBar(), "", kFigure, {.width = 180}).object().add<StickReadOut>(stick);

  addOverlay("pass", {590, 50, 64, 64}).add<Pass>(ball);
  addOverlay("kick", {690, 50, 80, 80}).add<Shoot>(ball);
}

void addCrowdButtons(CameraSwitch& cameras) {
  auto& bar = addBar();
  icon(bar, "team", 48);
  // Both buttons act on the crowd that CameraSwitch looks up in its onStart, not on the cameras.
  iconButton(bar, "minus", HANDLER(cameras, disableCrowd));
  iconButton(bar, "plus", HANDLER(cameras, enableCrowd));
}

}  // namespace dunmarra
