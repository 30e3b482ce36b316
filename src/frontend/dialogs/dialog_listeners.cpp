/*
 * Fills each dialog from its class's statics as it is created, and carries out the ways to more
 * coins that the insufficient-coins dialog offers. Those statics must be set before the dialog is
 * instantiated, as they are read just once.
 */
#include "frontend/dialogs/dialog_listeners.h"

#include "ads/ads.h"
#include "frontend/menu_manager.h"
#include "frontend/store/store_entry.h"
#include "state/game_constants.h"

namespace dunmarra {

void AlertDialogManager::onCreate() {
  // Leaves OK as the only button on the sheet.
  if (!enableCloseButton) closeButton->destroy();
  descriptionLabel->setKey(descriptionText);
  coinLabel->setText(coinText);
  coinWidget->setActive(shouldShowCoinWidget);
}

void InsufficientAmountDialogListener::onCreate() {
  descriptionLabel->setKey(descriptionText);
  neededCoinsLabel->setNumber(GameConstants::neededCoins);
}

void InsufficientAmountDialogListener::storeMenuButtonClicked() {
  StoreEntry::open();
  closeScreen();
}

void InsufficientAmountDialogListener::QuickBuyButtonClicked() {
  StoreEntry::open(StoreEntry::StoreMenuState::QUICK_BUY);
  closeScreen();
}

void InsufficientAmountDialogListener::WatchVideo() {
  ads::raise(ads::Moment::OnRewarded);
  closeScreen();
}

void InsufficientAmountDialogListener::WatchVideoAdsClicked() {
  WatchVideo();
  MenuManager::state = MenuState::SELECTION_MENU;
}

void MatchFeeDialogListener::onCreate() {
  if (!enableCloseButton) closeButton->destroy();
  // Set as plain text, not as a key to look up, because the description here is the fee in
  // figures.
  descriptionLabel->setText(descriptionText);
  winningPrize->setText(winningPrizeValue);
  rewardLabel->setText(rewardValue);
}

}  // namespace dunmarra
