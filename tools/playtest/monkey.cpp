#include "playtest/monkey.h"

#include <array>
#include <map>

#include "platform/engine.h"
#include "platform/input/feed.h"
#include "platform/math/random.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "playtest/driver.h"
#include "playtest/match/bots.h"
#include "playtest/match/matches.h"
#include "playtest/oddities.h"
#include "playtest/view.h"
#include "state/names.h"

namespace dunmarra::playtest {
namespace {

using input::Key;

// Longer than any loading screen, cut-scene or ad that cannot be skipped.
constexpr float kPatienceSeconds = 60;
constexpr float kReachSeconds = 1;
// Longer than anything takes to close or to fade.
constexpr float kSettleSeconds = 3;
constexpr int kLongestPauseTicks = 30;
// Long enough for a video to pay, a lesson to end or a half to pass.
constexpr float kLongestRestSeconds = 60;
// With this many tries even one way out among dozens of buttons is found.
constexpr int kMostActionsOnOneScreen = 600;
constexpr int kMostGoals = 4;
constexpr std::array kKeys{Key::Escape, Key::Escape, Key::Enter, Key::Space, Key::Backspace, Key::Left, Key::Z, Key::X};
constexpr std::array kWords{"a", "Zoë", "7", " ", "Иван", "{}", "\"\\%s", "WWWWWWWWWWWWWWWWWWWWWWWW"};

/// Chance alone never gets through a competition, so spells of fooling about alternate with spells of playing to win.
struct Mood {
  int actions;
  /// How often it takes the screen's main button, and how often it sees to it that it wins.
  float purpose;
  /// On average, before it ends the match early.
  int actionsInAMatch;
};
constexpr std::array kMoods{Mood{120, 0, 12}, Mood{60, 0.5F, 6}, Mood{120, 0.93F, 1}};

/// The button that Enter or Space presses, on the topmost screen.
ui::Widget* mainButton(const std::vector<ui::Widget*>& controls) {
  // The main menu's leads to nothing but quick matches.
  if (scene::isOpen(templates::kMainMenu) && !scene::isOpen(templates::kEntryFeeDialog)) return nullptr;
  const auto found = std::find_if(controls.rbegin(), controls.rend(), [](const ui::Widget* control) {
    const auto* button = control->object().get<ui::Button>();
    return button && (button->key() == Key::Enter || button->key() == Key::Space);
  });
  return found == controls.rend() ? nullptr : *found;
}

/// The button that Escape presses, on the topmost screen: its way back.
ui::Widget* backButton(const std::vector<ui::Widget*>& controls) {
  const auto found = std::find_if(controls.rbegin(), controls.rend(), [](const ui::Widget* control) {
    const auto* button = control->object().get<ui::Button>();
    return button && button->key() == Key::Escape;
  });
  return found == controls.rend() ? nullptr : *found;
}

/// The scene and its lowest page. To open the store or a dialog over that is no way on.
std::string whereabouts() {
  const std::vector<const Object*> pages = screensAt(ui::Depth::Page);
  return pages.empty() ? scene::name() : fmt::format("{} in {}", pages.front()->templatePath(), scene::name());
}

void expectNothingOdd(int actionsDone) {
  if (!waitUntil([] { return oddity().empty(); }, kSettleSeconds)) fail("after {} actions {}", actionsDone, oddity());
}

class Monkey {
 public:
  void play(int count) {
    expectNothingOdd(0);
    for (int action = 0; action < count; ++action) {
      if (--moodLeft_ < 0) changeMood();
      findWayOn(action);
      act();
      step(random_.range(1, kLongestPauseTicks));
      expectNothingOdd(action + 1);
    }
  }

 private:
  const auto& pick(const auto& choices) { return choices[random_.range(0, static_cast<int>(choices.size()))]; }
  bool oneIn(int times) { return random_.range(0, times) == 0; }
  bool onPurpose() { return random_.range(0.0F, 1.0F) < mood_.purpose; }
  Vec2 anyPixel() { return {random_.range(0.0F, display::size().x), random_.range(0.0F, display::size().y)}; }

  void changeMood() {
    mood_ = pick(kMoods);
    moodLeft_ = mood_.actions;
  }

  void findWayOn(int actionsDone) {
    if (!waitUntil([] { return !controlsWithinReach().empty(); }, kPatienceSeconds)) {
      fail("no way on after {} actions: there is nothing to press", actionsDone);
    }
    const std::string before = std::exchange(place_, whereabouts());
    actionsHere_ = place_ == before ? actionsHere_ + 1 : 0;
    if (actionsHere_ > kMostActionsOnOneScreen) fail("no way on after {} actions: nothing leads away", actionsDone);
  }

  void act() {
    if (matchIsRunning() && oneIn(mood_.actionsInAMatch)) return endMatch();
    const std::vector<ui::Widget*> controls = controlsWithinReach();
    if (ui::Widget* main = mainButton(controls); main && onPurpose()) return press(main);
    // Like a person who has long been on one screen, it makes for the way back, which may take several presses in a
    // row, as from the skills of a squad player to the line-up and on.
    if (ui::Widget* back = backButton(controls); back && actionsHere_ > kMostActionsOnOneScreen / 2 && oneIn(2)) {
      return press(back);
    }

    const Handle<ui::Widget> control = seldomTried(controls);
    const Vec2 middle = control->screenRect().center();
    switch (random_.range(0, 24)) {
      case 0: return pressKey(pick(kKeys));
      case 1: return tapAt(anyPixel());
      case 2: return drag(middle, anyPixel());
      case 3: tapAt(middle); return tapAt(middle);
      case 4: return tapTogether(middle, pick(controls)->screenRect().center());
      case 5: engine::suspend(); return engine::resume();
      case 6: return wait(random_.range(0.0F, findDirector() ? kLongestRestSeconds : kSettleSeconds));
      default: press(control); input::feed::text(pick(kWords));
    }
  }

  void endMatch() {
    const int own = random_.range(0, kMostGoals + 1);
    const int other = random_.range(0, kMostGoals + 1);
    finishMatch(onPurpose() ? own + other + 1 : own, other);
  }

  /// The header is always at hand and would take most of the taps, so of a few controls the least tried one gets it.
  ui::Widget* seldomTried(const std::vector<ui::Widget*>& controls) {
    const std::array few{pick(controls), pick(controls), pick(controls)};
    return std::ranges::min(few, {}, [this](const ui::Widget* control) { return triesOf(*control); });
  }

  int& triesOf(const ui::Widget& control) { return tries_[{control.object().root().name(), control.object().name()}]; }

  void press(const Handle<ui::Widget>& control) {
    log::debug("monkey: {}/{}", control->object().root().name(), control->object().name());
    ++triesOf(*control);
    tryTap(control, kReachSeconds);
  }

  // Its own generator, drawn from the seed once, so that its choices do not disturb the game's.
  Random random_{static_cast<uint64_t>(rng::looks().range(0, 1 << 30))};
  Mood mood_{};
  int moodLeft_ = 0;
  std::string place_;
  int actionsHere_ = 0;
  /// By the names of the screen and of the control.
  std::map<std::pair<std::string, std::string>, int> tries_;
};

}  // namespace

void monkey(int count) {
  Monkey().play(count);
}

}  // namespace dunmarra::playtest
