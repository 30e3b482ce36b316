#pragma once

#include <span>
#include <string_view>

#include "platform/math/math.h"

/// What the fingers, keys and sticks do in this tick. The mouse is one finger.
namespace dunmarra::input {

enum class Key {
  None,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // clang-format on
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,
  Escape,
  Backspace,
  Shift,
  Tab,
};

bool keyHeld(Key key);
/// In this tick.
bool keyPressed(Key key);
bool keyReleased(Key key);
/// As printed on the key: "Z", "Esc".
std::string_view keyLabel(Key key);
/// False once a real touch screen has been used, until a key is pressed again.
bool keyboardInUse();

/// "Horizontal" (x, rightwards) and "Vertical" (y, upwards), each -1 to 1: the on-screen stick, the arrow keys or a
/// controller's stick.
Vec2 axes();

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int finger = 0;
  /// Display pixels from the top left.
  Vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

std::span<const Touch> touches();
/// Where the last finger was.
Vec2 pointerPosition();

}  // namespace dunmarra::input
