/*
 * Fills the career hub from the saved state of the three competitions and answers its league and
 * back buttons. The other two competitions' buttons are handled outside this class.
 */
#include "competitions/hub/career_menu.h"

#include "competitions/ladder/ladder_progress.h"
#include "competitions/world_cup/cup_progress.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

// `total` must be above zero, since it divides. With 3 of 8 played the slider stands at 0.375 and
// the label reads "3/8".
void show(const CareerMenuListener::Entry& entry, int paidFlag, int played, int total) {
  played = std::clamp(played, 0, total);
  entry.progress->setValue(static_cast<float>(played) / static_cast<float>(total));
  entry.count->setText(fmt::format("{}/{}", played, total));
  entry.progressWidget->setActive(paidFlag == 1);
  entry.feeWidget->setActive(paidFlag != 1);
}

}  // namespace

void CareerMenuListener::onStart() {
  MenuManager::state = MenuState::CAREER_MENU;

  // The ladder stores the step still to be played, counted from 1, so the matches behind the user
  // are one fewer.
  show(ladder, GameConstants::isKO_Unlocked(), ladder::load().step - 1, ladder::kSteps);
  log::debug("KOMatchProgress.value: {}", ladder.progress->value());

  show(worldCup, GameConstants::isWC_Unlocked(), cup::matchesPlayed(), cup::kMatches);

  // The league's counter is read from static state and must be loaded first. It already counts
  // finished matches, so nothing is subtracted.
  GameConstants::LoadleaguaeStaticVariablesValue();
  show(league, GameConstants::isLeaguae_Unlocked(), GameConstants::leaguaeMatchNumber,
       GameConstants::leaguaeTotalMatches);
}

void CareerMenuListener::LeaguaeButtonClicked() {
  if (GameConstants::isLeaguae_Unlocked() == 1) return enterLeague();
  dialogs::askEntryFee(
      {.fee = GameConstants::leaguaeEntryFees, .prize = GameConstants::coinsToWinLeaguae, .rewardLine = "100"},
      sigc::mem_fun(*this, &CareerMenuListener::LeaguaeOUnlockMethodCalled));
}

void CareerMenuListener::BackButtonClicked() {
  replaceWith(templates::kMainMenu);
}

}  // namespace dunmarra
