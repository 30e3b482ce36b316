/*
 * A pass of the loop empties SDL's event queue into the input feed and the engine, runs as many
 * ticks as the pacer finds due, and then draws if enough ticks have gone by. While the engine is
 * suspended the loop just waits for events, and it is an event that resumes it. Positions are
 * turned into pixels before they are fed, and the left mouse button is fed as one more finger. A
 * request to quit is looked for between passes and between ticks, so it need not wait for a batch
 * to end.
 */
#include "platform/window/main_loop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/engine.h"
#include "platform/input/feed.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/services/device.h"
#include "platform/ui/controls.h"
#include "platform/window/pacer.h"
#include "platform/window/window.h"

namespace dunmarra {
namespace {

using input::Key;
using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

// Touches are numbered from one above this, so a mouse button and a touch can be down together
// without sharing a number.
constexpr int kMouseFinger = 0;
constexpr float kControllerDeadZone = 0.2F;
// A signal does not wake the wait for an event on every system.
constexpr int kIdleWaitMs = 250;

// The letter that the layout gives comes first, then the place of the key, then the named keys. So
// the key marked A on a French keyboard is A, though it sits where an American one has Q. This
// counts on `Key` listing A to Z in a row.
Key keyOf(const SDL_Keysym& symbol) {
  const auto letter = [](int index) { return static_cast<Key>(static_cast<int>(Key::A) + index); };
  if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return letter(symbol.sym - SDLK_a);
  // A keyboard with other letters goes by where the key is.
  if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
    // SDLK_DELETE is 127, the end of ASCII. A Cyrillic letter lies above it and goes by its place.
    // A comma, which a French layout has where M would be, lies below it and must not act as an M.
    return symbol.sym > SDLK_DELETE ? letter(symbol.scancode - SDL_SCANCODE_A) : Key::None;
  }
  switch (symbol.sym) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_TAB: return Key::Tab;
    default: return Key::None;
  }
}

void onFinger(const SDL_TouchFingerEvent& event) {
  // A laptop's touch pad reports its fingers too.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The low 24 bits make a small positive number of a 64-bit id, and the 1 keeps it apart from the
  // mouse: id 0 becomes finger 1.
  const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
  // SDL gives a touch as a share of the window, so 0.5 across a width of 1280 is pixel 640.
  const Vec2 pixel = Vec2{event.x, event.y} * display::size();
  input::feed::touchScreenUsed();
  if (event.type == SDL_FINGERDOWN) input::feed::fingerDown(finger, pixel);
  if (event.type == SDL_FINGERMOTION) input::feed::fingerMove(finger, pixel);
  if (event.type == SDL_FINGERUP) input::feed::fingerUp(finger);
}

void onControllerAxis(SDL_JoystickID id) {
  SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
  // SDL counts downward as positive, so the sign is turned to make up positive. An axis runs from
  // -32768 to 32767, so a full lean comes out as 1 or a hair more.
  const Vec2 lean = Vec2(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                         -SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY)) /
                    static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
  // The dead zone is a circle around the centre, measured on both axes together: 0.15 and 0.15
  // make 0.21 and count, 0.1 and 0.1 make 0.14 and give zero.
  input::feed::controllerStick(glm::length(lean) < kControllerDeadZone ? Vec2{0} : lean);
}

class MainLoop {
 public:
  explicit MainLoop(Window& window) : window_(window) {}

  void run() {
    while (!engine::quitRequested()) {
      if (engine::suspended()) {
        idle();
        continue;
      }
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
      advance();
    }
  }

 private:
  void idle() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kIdleWaitMs) != 0) handle(event);
    // Time spent suspended is dropped here. Otherwise the first pass afterwards would owe all of
    // it, and run as many ticks at once as the pacer allows.
    lastTime_ = SteadyClock::now();
  }

  void advance() {
    const auto now = SteadyClock::now();
    const int ticks = pacer_.ticksFor(Seconds(now - std::exchange(lastTime_, now)).count());
    // A picture that repeats the last one is not swapped, and so does not wait for the display.
    // This sleep then keeps the loop from spinning.
    if (ticks == 0) return std::this_thread::sleep_for(Seconds(pacer_.secondsToNextTick()));

    for (int i = 0; i < ticks && !engine::quitRequested(); ++i) {
      engine::tick();
      ++ticksSincePicture_;
      // However slow the display, the loading screen is seen before the load holds everything up.
      if (scene::loading()) break;
    }
    followTextInput();
    const int rate = device::targetFrameRate();
    // Multiplying avoids a rounded division. If there were 60 ticks a second, a rate of 30 would
    // draw after two: 1 * 30 falls short of 60 and 2 * 30 reaches it. A rate of 0 or less draws
    // after every batch.
    if (rate <= 0 || ticksSincePicture_ * rate >= clock::kTicksPerSecond) showPicture();
  }

  void showPicture() {
    ticksSincePicture_ = 0;
    window_.showPicture();
  }

  /// While text input is on, a phone shows its keyboard and an input method takes the keys.
  static void followTextInput() {
    const bool editing = ui::TextInput::inFocus() != nullptr;
    // This runs after every batch of ticks, so SDL is called just when the focus has come or gone.
    if (editing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    editing ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: return engine::requestQuit();
      case SDL_APP_WILLENTERBACKGROUND: return engine::suspend();
      case SDL_APP_DIDENTERFOREGROUND: return engine::resume();
      case SDL_WINDOWEVENT: return onWindow(event.window);
      case SDL_KEYDOWN: return onKeyDown(event.key);
      case SDL_KEYUP: return input::feed::keyUp(keyOf(event.key.keysym));
      case SDL_TEXTINPUT: return input::feed::text(event.text.text);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
      case SDL_MOUSEMOTION:
        // Mouse events come in the desktop's units: at a density of 2, position 100 is pixel 200.
        // The position is kept because the wheel is fed with it.
        mouse_ = Vec2(event.motion.x, event.motion.y) * window_.density();
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) input::feed::fingerMove(kMouseFinger, mouse_);
        return;
      case SDL_MOUSEWHEEL:
        // Both directions become one number, in which a scroll to the right counts as one
        // downward.
        if (!engine::suspended()) input::feed::wheel(event.wheel.preciseY - event.wheel.preciseX, mouse_);
        return;
      case SDL_FINGERDOWN: engine::resume(); [[fallthrough]];
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: return onFinger(event.tfinger);
      // For a device that was added, `which` is an index, as opening needs. For one that was
      // removed it is an instance id, hence the lookup below.
      case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
      case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // A lean held at the moment the controller goes must not last.
        return input::feed::controllerStick(Vec2{0});
      case SDL_CONTROLLERAXISMOTION: return onControllerAxis(event.caxis.which);
      default: return;
    }
  }

  void onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED: return engine::suspend();
      case SDL_WINDOWEVENT_FOCUS_GAINED: return engine::resume();
      case SDL_WINDOWEVENT_SIZE_CHANGED: window_.publishSize(); [[fallthrough]];
      case SDL_WINDOWEVENT_EXPOSED:
        window_.exposed();
        // No ticks run during a pause, so nothing else would fill the window until the game
        // resumes. Without a pause, `advance` draws the next picture.
        if (engine::suspended()) showPicture();
        return;
      default: return;
    }
  }

  // A key or a click also ends a pause: without a window manager, nothing would ever hand the focus back. For the
  // same reason a click takes the keyboard back, or the keys shown on the buttons would go on reaching no one.

  void onKeyDown(const SDL_KeyboardEvent& event) {
    engine::resume();
    const SDL_Keysym& symbol = event.keysym;
    if (symbol.sym == SDLK_F11 || (symbol.sym == SDLK_RETURN && (symbol.mod & KMOD_ALT) != 0)) {
      // A key held down repeats, and would flip the window back and forth.
      if (event.repeat == 0) window_.toggleFullscreen();
    } else {
      input::feed::keyDown(keyOf(symbol));
    }
  }

  void onMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // A release is fed during a pause too, so that the finger does not stay down.
    if (event.state == SDL_RELEASED) return input::feed::fingerUp(kMouseFinger);
    engine::resume();
    window_.takeKeyboard();
    input::feed::fingerDown(kMouseFinger, Vec2(event.x, event.y) * window_.density());
  }

  Window& window_;
  Pacer pacer_;
  SteadyClock::time_point lastTime_ = SteadyClock::now();
  int ticksSincePicture_ = 0;
  Vec2 mouse_{0};
};

}  // namespace

void runMainLoop(Window& window) {
  // The game plays without controllers where there are none to be had.
  const bool hasControllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  MainLoop(window).run();
  // SDL counts the starts of a subsystem, so only a start that succeeded is undone.
  if (hasControllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace dunmarra
