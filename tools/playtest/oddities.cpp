#include "playtest/oddities.h"

#include <array>

#include "frontend/header/header_menu.h"
#include "platform/scene/scene.h"
#include "playtest/match/bots.h"
#include "playtest/view.h"
#include "state/names.h"
#include "state/stored.h"

namespace dunmarra::playtest {
namespace {

constexpr std::array kPausingScreens{templates::kPauseMenu, templates::kNativeAndroidRateDialogMenu};
// The header opens the profile at every tap, also over one that is open: the copy underneath is out of reach, which
// `pageShowsThrough` holds, and the next scene removes it.
constexpr std::array kMayBeOpenTwice{templates::kPlayerProfileMenu};

std::string wrongBalance() {
  const int coins = stored::kCoins.get();
  if (coins < 0) return fmt::format("the balance is {}", coins);
  const HeaderMenuListener* header = HeaderMenuListener::find();
  if (!header || header->coinsLabel->text() == std::to_string(coins)) return {};
  return fmt::format("the header shows {} coins, but there are {}", header->coinsLabel->text(), coins);
}

std::string screenOpenTwice() {
  using enum ui::Depth;
  for (const ui::Depth depth : {Page, Header, Popup, Dialog, Banner, Ad}) {
    std::vector<std::string> paths;
    for (const Object* screen : screensAt(depth)) {
      if (std::ranges::count(kMayBeOpenTwice, screen->templatePath()) > 0) continue;
      if (std::ranges::count(paths, screen->templatePath()) > 0) return screen->templatePath() + " is open twice";
      paths.push_back(screen->templatePath());
    }
  }
  return {};
}

/// A page that is opened over another takes all taps from it.
std::string pageShowsThrough() {
  const Object* page = nullptr;
  for (const ui::Widget* control : controlsWithinReach()) {
    if (layerOf(*control)->depth() > ui::Depth::Page) break;
    const Object* owner = &control->object().root();
    if (page && page != owner) return fmt::format("{} is within reach under {}", page->name(), owner->name());
    page = owner;
  }
  return {};
}

std::string wrongPace() {
  const bool paused = std::ranges::any_of(kPausingScreens, scene::isOpen);
  if (paused) return clock::timeScale() > 0 && findDirector() ? "the match runs on under a pause" : "";
  // A match that is given up stays paused under its end screens.
  const bool covered = !screensAt(ui::Depth::Page).empty() || !screensAt(ui::Depth::Dialog).empty();
  if (clock::timeScale() == 0 && !(findMatch() && covered)) return "the time scale is stuck at 0";
  return {};
}

}  // namespace

std::string oddity() {
  for (const auto check : {wrongBalance, screenOpenTwice, pageShowsThrough, wrongPace}) {
    if (std::string found = check(); !found.empty()) return found;
  }
  return {};
}

}  // namespace dunmarra::playtest
