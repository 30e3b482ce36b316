#pragma once

#include <string_view>

#include "platform/input/input.h"

/// The way in for input, shared by the window, scripts and bots. The game sees it in the next tick, in order.
/// A press and its release never fall into the same tick, however quick they were.
namespace dunmarra::input::feed {

/// Positions are in display pixels. `finger` is any number that tells the fingers apart.
void fingerDown(int finger, Vec2 position);
void fingerMove(int finger, Vec2 position);
void fingerUp(int finger);

/// Again for a key that is held, it is the keyboard's repeat.
void keyDown(Key key);
void keyUp(Key key);
void text(std::string_view utf8);

/// Positive notches scroll towards the start of what lies under `position`.
void wheel(float notches, Vec2 position);
void controllerStick(Vec2 axes);
void onScreenStick(Vec2 axes);
void touchScreenUsed();

/// The engine's, at the start of a tick.
void beginTick();
/// The engine's, when the application pauses: fingers are cancelled, keys and sticks let go.
void releaseAll();

}  // namespace dunmarra::input::feed
