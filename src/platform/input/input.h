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
/// The key with that label, in any case; `None` if there is none.
Key keyWithLabel(std::string_view label);
/// What was typed in this tick, as UTF-8, with a '\b' for each backspace.
std::string_view typedText();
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
  Vec2 startPosition{0};
};

std::span<const Touch> touches();
/// Where the last finger was.
Vec2 pointerPosition();
/// How far the wheel turned in this tick, at the pointer; positive away from the user.
float wheelNotches();

}  // namespace dunmarra::input
