/*
 * Takes a competition to its victory scene, shows and pays the prize in the final dialog, and
 * resets the competition when that dialog is closed for the main menu.
 */
#include "competitions/shared/final_dialog.h"

#include "frontend/header/header_menu.h"
#include "frontend/widgets/menu_widgets.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {

void celebrate(MenuState competition) {
  MenuManager::state = competition;
  ControllerScript::LoadVictoryMenuScene();
}

void FinalDialog::closeButtonClicked() {
  log::debug("cancel button click");
  resetCompetition();
  MenuManager::loadOn(MenuState::MAIN_MENU);
  closeScreen();
}

void FinalDialog::award(bool won, int coins, const stored::Int& prizeDue) {
  descriptionLabel->setKey(won ? "congratulations!!! you win the tournament."
                               : "you lost the tournament. Do you want to reset current tournament?");
  coinLabel->setNumber(coins);
  coinLabel->object().get<NGUICountingLabelScript>()->endingValue = coins;

  // Saving the cleared flag and the coins apart could lose the prize, or pay it twice, if the game
  // stopped in between.
  const Transaction payment;
  prizeDue.set(0);
  GameConstants::addCoins(coins);
  HeaderMenuListener::refresh();
}

}  // namespace dunmarra
