#pragma once

#include <string_view>

#include "match/play/director/director.h"
#include "platform/input/input.h"

namespace dunmarra::playtest {

/// One of the HUD's held buttons, under a bot's thumb.
class PadButton {
 public:
  /// It is pressed by that key, or with none by a finger.
  PadButton(std::string_view name, int finger, input::Key key = input::Key::None)
      : name_(name), finger_(finger), key_(key) {}

  /// Whether the HUD shows it now.
  bool offered();
  /// Holds it from the next tick on if it is offered, or lets it go.
  void hold(bool down);
  /// For a single tick, provided that it is not asked for in the next.
  void tap(bool wanted) { hold(wanted && !down_); }
  bool isDown() const { return down_; }

 private:
  std::string_view name_;
  int finger_;
  input::Key key_;
  Handle<Object> button_;
  bool down_ = false;
};

/// All that a bot can do to the game: the stick and four buttons.
struct Pad {
  /// Pushes the stick the way that looks like `direction` on the screen. Zero lets it go.
  void steer(const Director& camera, Vec3 direction);
  void letGo();

  PadButton pass{"pass", 1, input::Key::Z};
  PadButton kick{"kick", 2, input::Key::X};
  PadButton sprint{"sprint", 3};
  PadButton power{"power", 4};
};

/// A tap in the next ticks on the control of that name, if it is within reach now.
void tapIfShown(std::string_view name);

}  // namespace dunmarra::playtest
