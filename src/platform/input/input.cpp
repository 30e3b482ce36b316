/*
 * Turns queued events into a picture of the input that stays the same for a whole tick. The feed
 * functions append to one queue, and beginTick() clears what belonged to the last tick, then
 * applies events from the front until one has to wait. The getters only read the result. Sticks
 * and the keyboard flag bypass the queue and change at once.
 */
#include "platform/input/input.h"

#include <array>
#include <bitset>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/feed.h"
#include "platform/scene/clock.h"

namespace dunmarra::input {
namespace {

// Tab has to stay the last Key, and the labels below have to keep the enum's order, since both are
// indexed by its value.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Tab) + 1;
constexpr std::array<std::string_view, kKeyCount> kKeyLabels{
    "",  "A",    "B",     "C",  "D",    "E",     "F",     "G",   "H",         "I",     "J",  "K", "L",
    "M", "N",    "O",     "P",  "Q",    "R",     "S",     "T",   "U",         "V",     "W",  "X", "Y",
    "Z", "Left", "Right", "Up", "Down", "Space", "Enter", "Esc", "Backspace", "Shift", "Tab"};

constexpr double kRepeatTapSeconds = 0.3;
constexpr float kRepeatTapPixels = 48;

struct Event {
  enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Byte, Wheel };
  Kind kind;
  /// The finger, the key or the byte of text.
  int code = 0;
  Vec2 position{0};
  float notches = 0;
};

struct LastTap {
  // Keeps a first tap at time 0 from counting as a repeat: 0 - (-0.3) is not below 0.3.
  double seconds = -kRepeatTapSeconds;
  Vec2 position{0};
  int count = 0;
};

std::vector<Event> queue;
std::vector<Touch> fingers;
LastTap lastTap;
Vec2 pointer{0};
std::bitset<kKeyCount> held;
std::bitset<kKeyCount> pressed;
std::bitset<kKeyCount> released;
std::string typed;
float wheelTurn = 0;
Vec2 controllerAxes{0};
Vec2 onScreenAxes{0};
bool usesKeyboard = true;
bool mustCancelFingers = false;

bool isOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

// Each tap is compared with the one before, not with the first of the row: taps at 1.0, 1.2 and
// 1.4 seconds in one spot count 1, 2, 3, though the last is 0.4 from the first.
int countTap(Vec2 position) {
  const bool repeats = clock::realSeconds() - lastTap.seconds < kRepeatTapSeconds &&
                       glm::distance(position, lastTap.position) < kRepeatTapPixels;
  lastTap = {clock::realSeconds(), position, repeats ? lastTap.count + 1 : 1};
  return lastTap.count;
}

// The `apply...` functions return false for an event that has to wait for the next tick.

bool applyToFinger(const Event& event) {
  const auto touch = std::ranges::find(fingers, event.code, &Touch::finger);
  if (touch == fingers.end()) {
    // A move or release of a finger that is not down is used up without effect, such as one that
    // arrives after the finger was cancelled and removed.
    if (event.kind != Event::Kind::FingerDown) return true;
    pointer = event.position;
    fingers.push_back({event.code, pointer, TouchPhase::Began, countTap(pointer), pointer});
    return true;
  }
  // Lets the game see Began for a full tick before anything else happens to the finger, and lets
  // an ended finger be removed before its number is used again.
  if (touch->phase == TouchPhase::Began || isOver(*touch)) return false;
  if (event.kind == Event::Kind::FingerUp) {
    touch->phase = TouchPhase::Ended;
  } else {
    // Several moves in one tick merge into the last position. A release may still follow in the
    // same tick and turns Moved into Ended at that position.
    touch->phase = TouchPhase::Moved;
    pointer = touch->position = event.position;
  }
  return true;
}

bool applyToKey(const Event& event) {
  const auto key = static_cast<size_t>(event.code);
  const bool down = event.kind == Event::Kind::KeyDown;
  if (down != held[key]) {
    // A key changes at most once a tick. With down, up, down queued together, the press shows in
    // the first tick, the release in the second and the new press in the third.
    if (pressed[key] || released[key]) return false;
    held[key] = down;
    (down ? pressed : released).set(key);
  }
  // Outside the test above, so that the keyboard's repeats of a held Backspace delete again
  // although they are no new press.
  if (down && static_cast<Key>(key) == Key::Backspace) typed += '\b';
  return true;
}

// An event that returns false must have changed nothing, because it is applied again in the next
// tick.
bool apply(const Event& event) {
  switch (event.kind) {
    case Event::Kind::FingerDown:
    case Event::Kind::FingerMove:
    case Event::Kind::FingerUp: return applyToFinger(event);
    case Event::Kind::KeyDown:
    case Event::Kind::KeyUp: return applyToKey(event);
    case Event::Kind::Byte: typed += static_cast<char>(event.code); break;
    case Event::Kind::Wheel:
      wheelTurn += event.notches;
      pointer = event.position;
      break;
  }
  return true;
}

float keyAxis(Key negative, Key positive) {
  return static_cast<float>(keyHeld(positive)) - static_cast<float>(keyHeld(negative));
}

}  // namespace

bool keyHeld(Key key) {
  return held[static_cast<size_t>(key)];
}

bool keyPressed(Key key) {
  return pressed[static_cast<size_t>(key)];
}

bool keyReleased(Key key) {
  return released[static_cast<size_t>(key)];
}

std::string_view keyLabel(Key key) {
  return kKeyLabels.at(static_cast<size_t>(key));
}

Key keyWithLabel(std::string_view label) {
  // Takes an unsigned char because std::tolower is undefined for negative values, which bytes
  // beyond ASCII may have as plain char.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (size_t key = 0; key < kKeyCount; ++key) {
    if (std::ranges::equal(label, kKeyLabels.at(key), {}, lower, lower)) return static_cast<Key>(key);
  }
  return Key::None;
}

std::string_view typedText() {
  return typed;
}

bool keyboardInUse() {
  return usesKeyboard;
}

Vec2 axes() {
  // An on-screen stick off its centre wins over the keys, and the keys over the controller. Left
  // and Right together cancel to 0, which lets the controller through again.
  if (onScreenAxes != Vec2{0}) return onScreenAxes;
  const Vec2 keys{keyAxis(Key::Left, Key::Right), keyAxis(Key::Down, Key::Up)};
  // Like a stick's, so that a diagonal is no stronger with the keys.
  return keys != Vec2{0} ? glm::normalize(keys) : controllerAxes;
}

std::span<const Touch> touches() {
  return fingers;
}

Vec2 pointerPosition() {
  return pointer;
}

float wheelNotches() {
  return wheelTurn;
}

namespace feed {

void fingerDown(int finger, Vec2 position) {
  queue.push_back({Event::Kind::FingerDown, finger, position});
}

void fingerMove(int finger, Vec2 position) {
  queue.push_back({Event::Kind::FingerMove, finger, position});
}

void fingerUp(int finger) {
  queue.push_back({Event::Kind::FingerUp, finger});
}

void keyDown(Key key) {
  if (key == Key::None) return;
  usesKeyboard = true;
  queue.push_back({Event::Kind::KeyDown, static_cast<int>(key)});
}

void keyUp(Key key) {
  queue.push_back({Event::Kind::KeyUp, static_cast<int>(key)});
}

void text(std::string_view utf8) {
  // The bytes of one call lie next to each other in the queue and never have to wait themselves,
  // so no character is split between two ticks.
  for (const char byte : utf8) queue.push_back({Event::Kind::Byte, byte});
}

void wheel(float notches, Vec2 position) {
  queue.push_back({.kind = Event::Kind::Wheel, .position = position, .notches = notches});
}

void controllerStick(Vec2 axes) {
  controllerAxes = glm::clamp(axes, -1.0F, 1.0F);
}

void onScreenStick(Vec2 axes) {
  onScreenAxes = axes;
}

void touchScreenUsed() {
  usesKeyboard = false;
}

void beginTick() {
  // Comes before the phases are reset, which would otherwise bring ended fingers back as
  // Stationary.
  std::erase_if(fingers, isOver);
  const TouchPhase phase = std::exchange(mustCancelFingers, false) ? TouchPhase::Cancelled : TouchPhase::Stationary;
  for (Touch& touch : fingers) touch.phase = phase;
  pressed.reset();
  released.reset();
  typed.clear();
  wheelTurn = 0;
  // Stops at the first event that has to wait. It and all behind it stay queued, even those for
  // other keys or fingers, which keeps the order.
  queue.erase(queue.begin(), std::ranges::find_if_not(queue, apply));
}

void releaseAll() {
  queue.clear();
  // No release is reported for these keys: keyReleased() stays false, and a later keyUp() finds
  // nothing held.
  held.reset();
  controllerAxes = onScreenAxes = Vec2{0};
  // Only noted here: a finger marked Cancelled now would be removed by the next beginTick() before
  // the game saw that phase.
  mustCancelFingers = true;
}

}  // namespace feed
}  // namespace dunmarra::input
