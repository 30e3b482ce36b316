/*
 * Builds the modal pause page, with the competition's name, the score, and the buttons to quit,
 * restart or resume. The PauseMenuListener is added first, since the handlers bind to it, and it
 * fills the scoreboard when it starts.
 */
#include "match/ui/screens/pause_menu.h"
#include "match/ui/screens/result_page.h"

namespace dunmarra {

using namespace theme;
using input::Key;

void buildPauseMenu(Object& root) {
  auto& menu = root.add<PauseMenuListener>();
  // Going back is the same as Resume, so that way out also sets the clock, the sounds and the HUD
  // going again.
  const Page screen =
      page(root, {.title = "Paused", .back = HANDLER(menu, ResumeButtonClicked), .layer = {.modal = true}});
  auto& card = panel(screen.body, {.width = kMatchCardWidth, .padding = kSpaceL});
  popIn(card);
  text(card, competitionTitle(), sized(kCaption, 24));
  menu.score = scoreboard(card);

  auto& choices = ui::row(card, {.width = kFill, .gap = kSpaceM, .padding = {0, kSpaceM, 0, kSpaceS}});
  showKey(dangerButton(choices, "Quit match", HANDLER(menu, EndMatchButtonClicked),
                       {.icon = "quit", .width = kFill, .key = Key::Q}));
  showKey(secondaryButton(choices, "Restart", HANDLER(menu, RestartButtonClicked),
                          {.icon = "restart", .width = kFill, .key = Key::R}));
  showKey(mainButton(choices, "Resume", HANDLER(menu, ResumeButtonClicked), {.icon = "play", .width = kFill}));
  paragraph(card, "Quitting counts as a loss.", kNote);

  addOffers(screen.footer, HANDLER(menu, WatchVideo), HANDLER(menu, MoreGamesButtonCLicked));
}

}  // namespace dunmarra
