/*
 * Lets the player pay for a rematch of a lost cup match or turn it down. Both buttons end in
 * reloadMatch, which saves the cup and loads the match scene, and they differ in what they set
 * before it.
 */
#include "competitions/legacy/loose_alert.h"

#include "frontend/menu_manager.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {

void wcLooseAlert::onStart() {
  descriptionLabel->setKey("You loose the match.\nDo you want to rematch?\nCost: {} Coins",
                           {std::to_string(GameConstants::coinsToRestartwcMatch)});
}

void wcLooseAlert::okButtonClicked() {
  log::debug("ok button taped on alertbox");
  // Lives to the end of the method, so the charge and the save in reloadMatch fall within its
  // scope.
  const Transaction purchase;
  // Unchecked: whoever has less than the price plays for what there is.
  GameConstants::updateCoins(GameConstants::getCoins() - GameConstants::coinsToRestartwcMatch);
  GameConstants::winningTeamName = GameConstants::getClubName();
  reloadMatch();
}

void wcLooseAlert::closeButtonClicked() {
  log::debug("cancel button click");
  MenuManager::state = MenuState::MAIN_MENU;
  reloadMatch();
}

void wcLooseAlert::reloadMatch() {
  GameConstants::wcSavetournamentStaticVariablesValue();
  ControllerScript::LoadGamePlayScene();
}

}  // namespace dunmarra
