#include "playtest/monkey.h"

#include <array>

#include "platform/input/feed.h"
#include "platform/math/random.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "playtest/driver.h"
#include "playtest/match/matches.h"
#include "playtest/view.h"

namespace dunmarra::playtest {
namespace {

using input::Key;

// Longer than any loading screen, cut-scene or ad that cannot be skipped.
constexpr float kPatienceSeconds = 60;
constexpr float kReachSeconds = 1;
constexpr int kLongestPauseTicks = 30;
// With this many tries even one way out among dozens of buttons is found.
constexpr int kMostActionsOnOneScreen = 600;
// On average, before it ends the match early.
constexpr int kActionsInAMatch = 12;
constexpr int kMostGoals = 4;
constexpr std::array kKeys{Key::Escape, Key::Escape, Key::Enter, Key::Space, Key::Backspace, Key::Left, Key::Z, Key::X};
constexpr std::array kWords{"a", "Zoë", "7", " ", "Иван", "{}", "\"\\%s", "WWWWWWWWWWWWWWWWWWWWWWWW"};

const auto& pick(Random& random, const auto& choices) {
  return choices[random.range(0, static_cast<int>(choices.size()))];
}

Vec2 anyPixel(Random& random) {
  return {random.range(0.0F, display::size().x), random.range(0.0F, display::size().y)};
}

void act(Random& random) {
  if (matchIsRunning() && random.range(0, kActionsInAMatch) == 0) {
    const int own = random.range(0, kMostGoals + 1);
    return finishMatch(own, random.range(0, kMostGoals + 1));
  }
  const Handle<ui::Widget> control = pick(random, controlsWithinReach());
  const Vec2 middle = control->screenRect().center();
  switch (random.range(0, 20)) {
    case 0: return pressKey(pick(random, kKeys));
    case 1: return tapAt(anyPixel(random));
    case 2: return drag(middle, anyPixel(random));
    case 3: tapAt(middle); return tapAt(middle);
    default: tryTap(control, kReachSeconds); input::feed::text(pick(random, kWords));
  }
}

std::vector<std::string> whereabouts() {
  std::vector<std::string> place = scene::openTemplates();
  place.push_back(scene::name());
  return place;
}

}  // namespace

void monkey(int count) {
  // Its own generator, drawn from the seed once, so that its choices do not disturb the game's.
  Random random(rng::looks().range(0, 1 << 30));
  std::vector<std::string> place;
  int actionsHere = 0;
  for (int action = 1; action <= count; ++action) {
    if (!waitUntil([] { return !controlsWithinReach().empty(); }, kPatienceSeconds)) {
      fail("no way on after {} actions: there is nothing to press", action - 1);
    }
    const std::vector<std::string> before = std::exchange(place, whereabouts());
    actionsHere = place == before ? actionsHere + 1 : 0;
    if (actionsHere > kMostActionsOnOneScreen) fail("no way on after {} actions: nothing leads away", action - 1);
    act(random);
    step(random.range(1, kLongestPauseTicks));
  }
}

}  // namespace dunmarra::playtest
