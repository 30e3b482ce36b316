/*
 * Turns raw touches into the ball's button flags and a stick position. Rectangles are first
 * converted from the 800 x 600 design, with y upwards, to display pixels, with y downwards, and
 * hit tests rely on that. The buttons look at touches in the late frame. The stick latches onto
 * one finger, follows it until it lifts, and then returns to rest; sticks with the same tag tell
 * one another which finger they take.
 */
#include "match/legacy/touch_controls.h"

#include "platform/render/display.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

using input::TouchPhase;

const Vec2 kDesignScreen{800, 600};
/// On displays of exactly this width the stick stands a fixed way above the bottom.
constexpr float kOddWidth = 1136;
constexpr float kOddWidthBottom = 64;

constexpr float kTapTimeDelta = 0.3F;
constexpr float kIdleOpacity = 0.025F;
constexpr float kTouchedOpacity = 0.15F;

// The width's scale sets both sides, and the design's height is not read. On a 1600 x 1200
// display, x 100, y 50 and width 100 become x 200, side 200 and y 1200 - 100 - 200 = 900, the top
// edge.
Rect fittedToDisplay(const Rect& design) {
  const Vec2 scale = display::size() / kDesignScreen;
  const float side = design.width * scale.x;
  return {design.x * scale.x, display::size().y - design.y * scale.y - side, side, side};
}

bool isOver(const input::Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

Vec2 yUp(Vec2 pixels) {
  return {pixels.x, -pixels.y};
}

}  // namespace

void SetSizeResolution::onStart() {
  myGUITexture_ = object().get<OverlayTexture>();
  // This overwrites its own input, so a second run would scale the rectangle twice.
  myGUITexture_->pixelRect = fittedToDisplay(myGUITexture_->pixelRect);
}

void Pass::onLateFrame() {
  for (const input::Touch& touch : input::touches()) {
    if (touch.phase != TouchPhase::Began || !myGUITexture_->hitTest(touch.position)) continue;
    ball_->pressiPhonePassButton = true;
    log::debug("//////////  pass button is clicke.d ");
  }
}

void Shoot::onLateFrame() {
  for (const input::Touch& touch : input::touches()) {
    if (touch.phase == TouchPhase::Moved || !myGUITexture_->hitTest(touch.position)) continue;
    ball_->pressiPhoneShootButton = !isOver(touch);
    if (isOver(touch)) ball_->pressiPhoneShootButtonEnded = true;
  }
}

// The stick

void Joystick_Script::onCreate() {
  gui_ = object().get<OverlayTexture>();
  ResizeGUI();
  if (!gui_->texture) return object().setActive(false);

  for (const Handle<Object>& tagged : scene::findAllWithTag(joysticksTag)) {
    if (auto* joystick = tagged->get<Joystick_Script>()) {
      joysticks_.emplace_back(joystick);
    } else {
      log::error("Joystick gameObject found without a suitable Joystick component.");
    }
  }

  // The object's place is a share of the screen.
  const Vec2 shift = yUp(Vec2(object().position()) * display::size());
  object().setPosition({0, 0, object().position().z});
  // A share of (0.1, 0.2) on a 1000 x 500 display moves the rectangle by 100 in x and by -100 in
  // y, which is upwards in pixels.
  defaultRect_ = gui_->pixelRect;
  defaultRect_.x += shift.x;
  defaultRect_.y += shift.y;
  guiBoundary_ = {defaultRect_.origin(), defaultRect_.origin() + defaultRect_.size()};
  Restart();
}

void Joystick_Script::ResizeGUI() {
  Rect& rect = gui_->pixelRect = fittedToDisplay(gui_->pixelRect);
  if (display::size().x == kOddWidth) rect.y = display::size().y - kOddWidthBottom - rect.height;
}

void Joystick_Script::Restart() {
  gui_->pixelRect = defaultRect_;
  lastFingerId_ = kNoFinger;
  position_ = fingerDownPos_ = Vec2{0};
  if (touchPad && fadeGUI) gui_->color.a = kIdleOpacity;
}

void Joystick_Script::latchedFinger(int finger) {
  if (finger == lastFingerId_) Restart();
}

void Joystick_Script::onFrame() {
  tapTimeWindow_ -= clock::frameTime();
  if (tapTimeWindow_ <= 0) tapCount = 0;

  bool touched = false;
  for (const input::Touch& touch : input::touches()) {
    // A finger that slides into the right half is no longer followed. If no other touch is on the
    // left, the stick restarts.
    if (touch.position.x >= display::size().x / 2) continue;
    touched = true;
    // Not an either-or: a finger latched here is followed in the same frame.
    if (touch.finger != lastFingerId_ && gui_->hitTest(touch.position)) latch(touch);
    if (touch.finger == lastFingerId_) follow(touch);
  }
  if (!touched) Restart();
}

void Joystick_Script::latch(const input::Touch& touch) {
  // The list can include this stick. Its own `latchedFinger` does nothing as long as
  // `lastFingerId_` is set after the loop; set earlier, it would let go of the new finger at once.
  for (const Handle<Joystick_Script>& other : joysticks_) {
    if (other) other->latchedFinger(touch.finger);
  }
  lastFingerId_ = touch.finger;
  fingerDownPos_ = touchPad ? touch.position : defaultRect_.center();
  if (touchPad && fadeGUI) gui_->color.a = kTouchedOpacity;
  // A second latch inside the 0.3 seconds raises the count to 2 but does not extend the window.
  if (tapTimeWindow_ <= 0) tapTimeWindow_ = kTapTimeDelta;
  ++tapCount;
}

void Joystick_Script::follow(const input::Touch& touch) {
  tapCount = std::max(tapCount, touch.tapCount);
  if (isOver(touch)) return Restart();

  const Vec2 half = defaultRect_.size() / 2.0F;
  if (!touchPad) {
    // The clamp holds the texture's middle inside its resting rectangle, so it strays by half a
    // side at most.
    const Vec2 corner = glm::clamp(touch.position, guiBoundary_.min, guiBoundary_.max) - half;
    gui_->pixelRect = {corner.x, corner.y, defaultRect_.width, defaultRect_.height};
  }
  // With a half side of 50, a finger 25 to the right and 100 above gives (0.5, 2), cut to (0.5,
  // 1).
  position_ = glm::clamp(yUp(touch.position - fingerDownPos_) / half, -1.0F, 1.0F);
  applyDeadZone();
}

void Joystick_Script::applyDeadZone() {
  for (const int axis : {0, 1}) {
    float& value = position_[axis];
    if (std::abs(value) < deadZone[axis]) {
      value = 0;
    } else if (normalize) {
      // With a dead zone of 0.2, 0.6 becomes 0.4 / 0.8 = 0.5 and 1 stays 1, so the value does not
      // jump at the edge. This needs a dead zone below 1.
      value = std::copysign((std::abs(value) - deadZone[axis]) / (1 - deadZone[axis]), value);
    }
  }
}

}  // namespace dunmarra
