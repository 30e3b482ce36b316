/*
 * Sells attribute steps for the own player. The four buttons differ in gauge, value and store
 * function, and share one sale that ends by asking the subclass to show the new balance. The gym
 * itself has no balance of its own and passes that request to the header.
 */
#include "frontend/gym/gym_menu.h"

#include "frontend/header/header_menu.h"
#include "frontend/menu_manager.h"
#include "frontend/widgets/readouts.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {

void AttributeShop::onStart() {
  // Both loads come before the gauges, which show whatever `GameConstants` holds at that moment.
  GameConstants::loadMySelectedTeam();
  GameConstants::loadAllPlayerGymValues();
  updateCoins();
  stamina.show(GameConstants::PLAYER_SPEED_VALUE);
  defence.show(GameConstants::PLAYER_DEFENCE_VALUE);
  strength.show(GameConstants::PLAYER_ATTACK_VALUE);
  kick.show(GameConstants::PLAYER_KICK_VALUE);
}

void AttributeShop::increaseStaminaButton() {
  sell(stamina, GameConstants::PLAYER_SPEED_VALUE, GameConstants::setSpeed);
}

void AttributeShop::increaseDefenceButton() {
  sell(defence, GameConstants::PLAYER_DEFENCE_VALUE, GameConstants::setDefence);
}

void AttributeShop::increaseStrengthButton() {
  sell(strength, GameConstants::PLAYER_ATTACK_VALUE, GameConstants::setAttack);
}

void AttributeShop::increaseKickButton() {
  sell(kick, GameConstants::PLAYER_KICK_VALUE, GameConstants::setKick);
}

// `points` is a reference to the value in `GameConstants`, while `store` takes no argument, so it
// has to run after the gauge has dealt with the value. A refused sale returns before anything is
// stored or refreshed.
void AttributeShop::sell(StepGauge& gauge, float& points, void (*store)()) {
  // Lives to the end of the function, so it spans both the sale and the store.
  const Transaction purchase;
  if (!gauge.sellStep(points)) return;
  store();
  updateCoins();
}

void AttributeShop::BackButtonClicked() {
  replaceWith(MenuManager::subState == SubMenuState::VERSUS ? templates::kVersusMenu3d : templates::kMainMenu);
}

void PlayerGymMenuScript::onStart() {
  // Also loads the selected team, whose name is read below.
  AttributeShop::onStart();
  MenuManager::state = MenuState::PLAYER_GYM_MENU;
  playerName->setText(ControllerScript::team1Name);
  playerNationality->setSpriteName(ownCrest());
  playerAge->setText(GameConstants::getPlayerAge());
  // Switches the whole row, so that no caption stands without a number.
  playerAge->object().parent()->setActive(!playerAge->text().empty());
}

void PlayerGymMenuScript::updateCoins() {
  HeaderMenuListener::refresh();
}

}  // namespace dunmarra
