/*
 * Builds the end screen of a single match on top of the shared result page and wires its buttons
 * to a MatchEndMenuScript. The script is added first because the handlers bind to it. Its result
 * and stars are filled in here, and its onStart relies on both.
 */
#include "frontend/widgets/menu_widgets.h"
#include "match/ui/screens/match_end_menu.h"

namespace dunmarra {

using namespace theme;
using input::Key;

void buildMatchEndMenu(Object& root) {
  auto& menu = root.add<MatchEndMenuScript>();
  const ResultPage screen = resultPage(root);
  menu.result = screen.result;

  auto& line = ui::row(screen.extra, {.gap = kSpaceXL});
  menu.stars = stars(line, 0, 72);
  auto& offer = ui::group(line);
  auto& upgrade = offer.object().add<UpgradeButtonScript>();
  secondaryButton(offer, "Upgrade player", HANDLER(upgrade, openSkillMenu), {.icon = "strength"});

  addOffers(screen.footer, HANDLER(menu, WatchVideo), HANDLER(menu, MoreGamesButtonCLicked));
  iconButton(screen.footer, "home", HANDLER(menu, EndMatchButtonClicked), {.key = Key::Escape});
  showKey(secondaryButton(screen.footer, "Play again", HANDLER(menu, RestartButtonClicked),
                          {.icon = "restart", .key = Key::R}));
  // Last, as the result page asks of the main button.
  showKey(mainButton(screen.footer, "Continue", HANDLER(menu, ResumeButtonClicked), {.icon = "play"}));
}

}  // namespace dunmarra
