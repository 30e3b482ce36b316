/*
 * Fills in the labels and switches the buttons that buildCompetitionMatchEnd stored in the menu,
 * so the page must be built first.
 */
#include "competitions/shared/match_end_menu.h"

#include "frontend/header/header_menu.h"
#include "match/ui/screens/result_page.h"

namespace dunmarra {

void CompetitionMatchEnd::onDestroy() {
  log::debug("Removed From Listener");
}

void CompetitionMatchEnd::showMatchNumber(int match, int total) {
  stageLabel->setKey("Match {} of {}", {std::to_string(match), std::to_string(total)});
}

void CompetitionMatchEnd::showEarned(Winner shownResult, int coins) {
  switch (shownResult) {
    case Winner::PLAYER: result->showReward("reward", coins); break;
    case Winner::DRAW: result->showReward("match draw", coins); break;
    case Winner::AI: result->showReward("match loss", coins); break;
  }
  // The match has paid by now, so the header has a new balance to show.
  HeaderMenuListener::refresh();
}

void CompetitionMatchEnd::offerNextMatch(bool offered) {
  // "Back" goes with the next button. Without a next match, leaveButton does the same as "Back"
  // and takes over as the main button.
  nextMatchButton->setActive(offered);
  mainmenuButton->setActive(offered);
  leaveButton->setActive(!offered);
}

void CompetitionMatchEnd::offerOnlyNextMatch() {
  mainmenuButton->destroy();
  restartButton->destroy();
}

void CompetitionMatchEnd::offerReplay(int price, dialogs::Action replay) {
  dialogs::askToPay("are you sure you want to restart match?", price, std::move(replay));
}

}  // namespace dunmarra
