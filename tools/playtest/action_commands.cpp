/*
 * Implements the script commands that act on the running game: they feed input, change scenes,
 * settings and time, and print measurements. A row of kCommands pairs a usage text with a function
 * that converts the text arguments and hands them to the driver or to a platform service. Most
 * input handlers end by stepping the engine, so the game has seen the input before the next
 * command runs. Results go to standard output a line at a time, and bad arguments end in fail.
 */
#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/engine.h"
#include "platform/input/feed.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/services/calendar.h"
#include "platform/services/device.h"
#include "platform/storage/prefs.h"
#include "platform/ui/localisation.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "platform/window/window.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/match/bots.h"
#include "playtest/match/matches.h"
#include "playtest/monkey.h"
#include "playtest/view.h"

namespace dunmarra::playtest {
namespace {

constexpr float kSettleSeconds = 5;

/// Scripts give places in reference pixels.
Vec2 toPixel(Arguments xAndY) {
  return Vec2{toNumber(xAndY[0]), toNumber(xAndY[1])} * ui::pixelScale();
}

input::Key toKey(const std::string& name) {
  // Capitals are used just to compare the two special names. The label lookup gets the name as the
  // script wrote it.
  const std::string capitals = ui::text::capitals(name);
  if (capitals == "ESCAPE") return input::Key::Escape;
  if (capitals == "RETURN") return input::Key::Enter;
  const input::Key key = input::keyWithLabel(name);
  if (key == input::Key::None) fail("there is no key \"{}\"", name);
  return key;
}

// With no direction the key is pressed and let go. With "down" it stays down until a later command
// sends "up", so a script can hold it over other commands. The wait for the screen is not checked:
// after kSettleSeconds the key is sent regardless. An "up" skips the wait, so a held key can be
// let go while a screen is opening.
void key(Arguments arguments) {
  const input::Key key = toKey(arguments[0]);
  const std::string way = arguments.size() > 1 ? arguments[1] : "";
  // As with a tap, a person's next key does not come in the instant in which a screen opens.
  if (way != "up") waitUntil(ui::acceptsTaps, kSettleSeconds);
  if (way.empty()) return pressKey(key);
  if (way != "down" && way != "up") fail("a key goes down or up");
  way == "down" ? input::feed::keyDown(key) : input::feed::keyUp(key);
  step();
}

void stick(Arguments arguments) {
  input::feed::controllerStick({toNumber(arguments[0]), toNumber(arguments[1])});
  step();
}

void type(Arguments arguments) {
  input::feed::text(arguments[0]);
  step();
}

void open(Arguments arguments) {
  scene::instantiate(arguments[0]);
  step();
}

void load(Arguments arguments) {
  // A pause or slow motion may have changed the scale, so normal speed is set before the new scene
  // begins.
  clock::setTimeScale(1);
  scene::load(arguments[0]);
  step(2);
}

// The look of the value decides its stored type: "12" becomes an int, "0.5" a float, and "abc",
// "1e5" or an empty value a string. A string made of digits needs the command "set string".
void setPref(Arguments arguments) {
  const std::string& value = arguments[1];
  if (value.empty() || value.find_first_not_of("-.0123456789") != std::string::npos) {
    prefs::setString(arguments[0], value);
  } else if (value.find('.') != std::string::npos) {
    prefs::setFloat(arguments[0], toNumber(value));
  } else {
    prefs::setInt(arguments[0], toInteger(value));
  }
}

void setNetwork(Arguments arguments) {
  if (arguments[0] != "on" && arguments[0] != "off") fail("the network is on or off");
  device::simulateReachable(arguments[0] == "on");
}

void setSize(Arguments arguments) {
  const auto size = Window::parseSize(arguments[0]);
  if (!size) fail("a size is written 1280x720");
  display::setSize(size->x, size->y);
}

/// As the window would: a picture after every tick, of which only those that differ from the last are presented.
void countPresented(Arguments arguments) {
  // Rounded to whole ticks, so a very short time can give none.
  const int ticks = static_cast<int>(std::lround(toNumber(arguments[0]) * clock::kTicksPerSecond));
  // The display shows the screen as it is already.
  drawPicture();
  int presented = 0;
  for (int tick = 0; tick < ticks; ++tick) {
    step();
    if (!drawPicture().repeated) ++presented;
  }
  // The rate is per second of game time: 30 pictures in 120 ticks is a quarter of the tick rate.
  // The divisor is at least 1, so a run of no ticks prints 0 and does not divide by zero.
  fmt::print(R"({{"presented":{},"per_second":{:.1f}}})"
             "\n",
             presented, presented * clock::kTicksPerSecond / static_cast<double>(std::max(ticks, 1)));
  // Flushed at once, so that a program reading through a pipe gets the line now, and so that the
  // kill command, which skips normal exit, cannot lose it.
  std::fflush(stdout);
  // The limit is checked after the figures are printed, so a failing run still shows them. Exactly
  // the limit passes.
  if (arguments.size() > 1 && presented > toInteger(arguments[1])) {
    fail("{} pictures were presented, where at most {} were expected", presented, arguments[1]);
  }
}

void dump(Arguments /*arguments*/) {
  fmt::print("{}\n", describeScreen());
  std::fflush(stdout);
}

void timeTap(Arguments arguments) {
  constexpr float kLimitSeconds = 30;
  const std::string scene = arguments.size() > 1 ? arguments[1] : "";
  // The qualifier is needed: inside this namespace the plain name finds the command itself, which
  // hides the driver's function.
  const TapTiming timing = playtest::timeTap(arguments[0], scene, kLimitSeconds);
  fmt::print(
      R"({{"tap":"{}","ticks":{},"tick_ms":{:.1f},"draw_ms":{:.1f},"steady_draw_ms":{:.1f},"display_ms":{:.1f}}})"
      "\n",
      arguments[0], timing.ticks, timing.tickMs, timing.drawMs, timing.steadyDrawMs, timing.displayMs);
  std::fflush(stdout);
}

void locate(Arguments arguments) {
  // This waits for the control as a tap would, but sends no input.
  const Vec2 pixel = reachNamed(arguments[0]);
  fmt::print("[{:.0f},{:.0f}]\n", pixel.x, pixel.y);
  std::fflush(stdout);
}

// The words in capitals outside brackets are required, and the functions index them without
// checking, so the count must be right before a call. Bracketed ones are tested by size. A tap
// without NTH passes 0, which lets the driver choose among controls of the same name. The kill
// command uses _Exit, so neither destructors nor exit handlers run, much as when a system ends an
// app.
constexpr auto kCommands = std::to_array<Command>({
    {"wait SECONDS", [](Arguments a) { wait(toNumber(a[0])); }},
    {"tap NAME [NTH]", [](Arguments a) { tap(a[0], a.size() > 1 ? toInteger(a[1]) : 0); }},
    {"hold NAME", [](Arguments a) { hold(a[0]); }},
    {"release NAME", [](Arguments a) { release(a[0]); }},
    {"touch X Y", [](Arguments a) { tapAt(toPixel(a)); }},
    {"drag X Y TO_X TO_Y", [](Arguments a) { drag(toPixel(a), toPixel(a.subspan(2))); }},
    {"slide X Y TO_X TO_Y", [](Arguments a) { slide(toPixel(a), toPixel(a.subspan(2))); }},
    {"lift", [](Arguments) { lift(); }},
    {"stick X Y", stick},
    {"key NAME [down|up]", key},
    {"type TEXT", type},
    {"bot BOT", [](Arguments a) { setBot(a[0]); }},
    {"finish OWN OTHER", [](Arguments a) { finishMatch(toInteger(a[0]), toInteger(a[1])); }},
    {"monkey COUNT", [](Arguments a) { monkey(toInteger(a[0])); }},
    {"open PATH", open},
    {"load SCENE", load},
    {"suspend", [](Arguments) { engine::suspend(); }},
    {"resume", [](Arguments) { engine::resume(); }},
    {"shot FILE", [](Arguments a) { savePicture(a[0]); }},
    {"dump", dump},
    {"locate NAME", locate},
    {"presented SECONDS [MOST]", countPresented},
    {"time tap NAME [SCENE]", timeTap},
    {"kill", [](Arguments) { std::_Exit(EXIT_SUCCESS); }},
    {"calendar SECONDS", [](Arguments a) { calendar::moveBy(std::chrono::seconds(toInteger(a[0]))); }, true},
    {"set pref KEY VALUE", setPref, true},
    {"set string KEY VALUE", [](Arguments a) { prefs::setString(a[0], a[1]); }, true},
    {"language NAME", [](Arguments a) { localisation::selectLanguage(ui::text::capitals(a[0])); }, true},
    {"network ON|OFF", setNetwork, true},
    {"draw every TICKS", [](Arguments a) { drawEvery(toInteger(a[0])); }, true},
    {"size WxH", setSize, true},
});

}  // namespace

// The span points at a table with static storage, so it stays valid for the whole run.
std::span<const Command> actionCommands() {
  return kCommands;
}

}  // namespace dunmarra::playtest
