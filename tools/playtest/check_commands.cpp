/*
 * Supplies the script commands that verify the game. A condition is a plain function from a
 * subject to a bool, and two templates turn it into commands: expect tests it once, and until
 * ticks the game while waiting for it. Preferences, quitting and audits have functions of their
 * own, because they report more than yes or no or take no subject. A check that does not hold ends
 * in fail, and one that holds prints nothing.
 */
#include <array>
#include <limits>

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "playtest/audit.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/match/bots.h"
#include "playtest/match/observer.h"
#include "playtest/view.h"

namespace dunmarra::playtest {
namespace {

constexpr float kDefaultLimitSeconds = 30;
// Decimal text and a stored float seldom agree to the last bit, so they are compared with this
// margin.
constexpr float kFloatTolerance = 1e-4F;

using Condition = bool (*)(const std::string& subject);

bool screenIsOpen(const std::string& path) {
  // A misspelt path would be "not open" for ever.
  if (std::ranges::count(scene::templatePaths(), path) == 0) fail("there is no such template");
  return scene::isOpen(path);
}

bool sceneIs(const std::string& name) {
  return scene::name() == name;
}

bool textIsShown(const std::string& text) {
  return showsText(text);
}

bool buttonIsWithinReach(const std::string& name) {
  // Asks for controls within reach, so one that exists but cannot be reached does not count.
  return std::ranges::count(controlNames(), name) > 0;
}

/// The match director's state, as `dump` names it.
bool matchIs(const std::string& state) {
  const CoreGame* game = findMatch();
  // Without a match the answer is false and not a failure, so an until can start before the match
  // does.
  return game && nameOf(game->GetState()) == state;
}

/// Either keeper's state.
bool keeperIs(const std::string& state) {
  const CoreGame* game = findMatch();
  return game && (nameOf(game->goalKeeperOwn->state) == state || nameOf(game->goalKeeperOpponent->state) == state);
}

bool prefIsStored(const std::string& key) {
  return prefs::has(key);
}

// The condition is a template argument, so an instance has the plain signature that the table
// needs. With wanted set to false the same condition serves the "no" commands.
template <Condition holds, bool wanted = true>
void expect(Arguments arguments) {
  if (holds(arguments[0]) != wanted) fail("it is not so");
}

template <Condition holds, bool wanted = true>
void until(Arguments arguments) {
  const float limit = arguments.size() > 1 ? toNumber(arguments[1]) : kDefaultLimitSeconds;
  // The condition is tested before the first tick, so one that holds already costs no game time.
  // The limit is in game seconds.
  if (!waitUntil([&] { return holds(arguments[0]) == wanted; }, limit)) fail("not within {} s", limit);
}

// Finds the stored type by asking the getters, then compares in that type. A missing key is
// refused first, because the fallbacks used below could not be told from stored values.
void expectPref(Arguments arguments) {
  const std::string& key = arguments[0];
  const std::string& expected = arguments[1];
  if (!prefs::has(key)) fail("it is not stored");

  // A getter gives its fallback for a value of another type.
  if (const float stored = prefs::getFloat(key, std::numeric_limits<float>::quiet_NaN()); !std::isnan(stored)) {
    // Reached for a float: NaN as the fallback marks other types. A stored 0.5 matches an expected
    // "0.50", since numbers are compared and not texts.
    if (std::abs(stored - toNumber(expected)) > kFloatTolerance) fail("it is {}", stored);
    return;
  }
  // Two reads with different fallbacks reveal the type: a stored int 7 gives 7 both times, while a
  // string gives 0 and 1.
  const bool isInt = prefs::getInt(key, 0) == prefs::getInt(key, 1);
  const std::string stored = isInt ? std::to_string(prefs::getInt(key)) : prefs::getString(key);
  // Here the comparison is by exact text, so an int 7 does not match "07".
  if (stored != expected) fail("it is \"{}\"", stored);
}

void expectQuit(Arguments /*arguments*/) {
  if (!engine::quitRequested()) fail("the game has not asked to quit");
}

template <std::vector<std::string> (*findFaults)()>
void auditScreen(Arguments /*arguments*/) {
  const std::vector<std::string> faults = findFaults();
  // All faults go into a single failure, one to a line, so a run shows them together.
  if (!faults.empty()) fail("\n  {}", fmt::join(faults, "\n  "));
}

constexpr auto kCommands = std::to_array<Command>({
    {"until screen PATH [SECONDS]", until<screenIsOpen>},
    {"until scene NAME [SECONDS]", until<sceneIs>},
    {"until text TEXT [SECONDS]", until<textIsShown>},
    {"until button NAME [SECONDS]", until<buttonIsWithinReach>},
    {"until state NAME [SECONDS]", until<matchIs>},
    {"until keeper STATE [SECONDS]", until<keeperIs>},
    {"until no screen PATH [SECONDS]", until<screenIsOpen, false>},
    {"until no text TEXT [SECONDS]", until<textIsShown, false>},
    {"expect screen PATH", expect<screenIsOpen>},
    {"expect scene NAME", expect<sceneIs>},
    {"expect text TEXT", expect<textIsShown>},
    {"expect button NAME", expect<buttonIsWithinReach>},
    {"expect pref KEY VALUE", expectPref},
    {"expect quit", expectQuit},
    {"expect no screen PATH", expect<screenIsOpen, false>},
    {"expect no text TEXT", expect<textIsShown, false>},
    {"expect no button NAME", expect<buttonIsWithinReach, false>},
    {"expect no pref KEY", expect<prefIsStored, false>},
    {"audit all", auditScreen<auditAll>},
    {"audit", auditScreen<audit>},
});

}  // namespace

// The returned span refers to static data and needs no owner.
std::span<const Command> checkCommands() {
  return kCommands;
}

}  // namespace dunmarra::playtest
