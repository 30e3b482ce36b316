/*
 * Builds the footer of a competition's result page and stores handles to its parts in the menu,
 * which later decides which buttons stay.
 */
#include "competitions/shared/match_end_menu.h"
#include "match/ui/screens/result_page.h"

namespace dunmarra {

using namespace theme;
using input::Key;

void buildCompetitionMatchEnd(CompetitionMatchEnd& menu, const ReplayOffer& replay) {
  const ResultPage screen = resultPage(menu.object());
  menu.result = screen.result;
  menu.stageLabel = text(screen.extra, "", sized(kCaption, 26), {.width = kFill});

  const ui::Handler quit = HANDLER(menu, QuitMatchButtonClicked);
  menu.mainmenuButton = secondaryButton(screen.footer, "Back", quit, {.icon = "back", .key = Key::Escape}).object;
  ui::spacer(screen.footer);
  // The default offer has no handler, so no restart button is made and its handle stays unset.
  if (replay.restart) {
    const TextButton restart =
        secondaryButton(screen.footer, "Play again", replay.restart, {.icon = "restart", .key = Key::R});
    coinAmount(restart.face, replay.price, 28);
    showKey(restart);
    menu.restartButton = restart.object;
  }

  // Two buttons read "Continue", and offerNextMatch keeps one of them active. The second shares
  // its handler with "Back".
  const TextButton next =
      mainButton(screen.footer, "Continue", HANDLER(menu, nextMatchButtonClicked), {.icon = "play"});
  const TextButton leave = mainButton(screen.footer, "Continue", quit, {.icon = "next"});
  showKey(next);
  showKey(leave);
  menu.nextMatchButton = next.object;
  menu.leaveButton = leave.object;
}

}  // namespace dunmarra
