#pragma once

#include "match/play/actors/ball.h"
#include "platform/input/input.h"
#include "platform/ui/overlay.h"

// Controls that are placed by display pixels. Each sits beside an `OverlayTexture`, whose rectangle is at first given
// for a screen of 800 x 600, with y running up from the bottom.
namespace dunmarra {

/// Fits the texture's rectangle to the display, as a square.
class SetSizeResolution : public Component {
 public:
  void onStart() override;

 protected:
  Handle<OverlayTexture> myGUITexture_;
};

class Pass : public SetSizeResolution {
 public:
  explicit Pass(Ball& ball) : ball_(ball) {}
  void onLateFrame() override;

 private:
  Handle<Ball> ball_;
};

class Shoot : public SetSizeResolution {
 public:
  explicit Shoot(Ball& ball) : ball_(ball) {}
  void onLateFrame() override;

 private:
  Handle<Ball> ball_;
};

struct Boundary {
  Vec2 min{0};
  Vec2 max{0};
};

/// A stick for the left half of the screen.
class Joystick_Script : public Component {
 public:
  static constexpr std::string_view joysticksTag = "joystick";

  /// Each axis from -1 to 1, with y upwards.
  Vec2 position() const { return position_; }
  bool isFingerDown() const { return lastFingerId_ != kNoFinger; }
  /// Lets go of its finger.
  void Restart();
  /// Another stick has taken that finger.
  void latchedFinger(int finger);
  void Enable() { setEnabled(true); }
  void Disable() { setEnabled(false); }

  void onCreate() override;
  void onFrame() override;

  /// The texture stays put, and the stick's middle is where the finger went down.
  bool touchPad = false;
  /// Keeps a touch pad faint while it is not touched.
  bool fadeGUI = false;
  Vec2 deadZone{0};
  /// Stretches what lies beyond the dead zone to the whole range.
  bool normalize = false;
  /// In quick succession.
  int tapCount = -1;

 private:
  static constexpr int kNoFinger = -1;

  void ResizeGUI();
  void latch(const input::Touch& touch);
  void follow(const input::Touch& touch);
  void applyDeadZone();

  Handle<OverlayTexture> gui_;
  std::vector<Handle<Joystick_Script>> joysticks_;
  Rect defaultRect_;
  /// For the texture's middle.
  Boundary guiBoundary_;
  int lastFingerId_ = kNoFinger;
  float tapTimeWindow_ = 0;
  Vec2 fingerDownPos_{0};
  Vec2 position_{0};
};

}  // namespace dunmarra
