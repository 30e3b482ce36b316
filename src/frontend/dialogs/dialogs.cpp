/*
 * Opens the dialogs and takes the player's coins. A dialog's texts and its handler go into the
 * statics of its class, and then its template is instantiated and reads them. The paying questions
 * wrap the caller's action in `afterCharging`, so OK charges first and runs the action only if
 * that succeeds.
 */
#include "frontend/dialogs/dialogs.h"

#include "frontend/dialogs/dialog_listeners.h"
#include "frontend/header/header_menu.h"
#include "platform/storage/transaction.h"
#include "state/game_constants.h"

namespace dunmarra::dialogs {
namespace {

// The order matters: the statics must be complete before `instantiate`. Closing the earlier dialog
// does not end its subscriptions, so they are cleared here, or the new OK would run the old action
// too.
template <class Dialog>
void open(std::string_view description, Action onOk) {
  if (auto* earlier = scene::find<Dialog>()) earlier->closeScreen();
  Dialog::descriptionText = description;
  Dialog::AlertDialogConfirmButtonClicked.clear();
  if (!onOk.empty()) Dialog::AlertDialogConfirmButtonClicked.connect(std::move(onOk));
  scene::instantiate(Dialog::kTemplate);
}

void openAlert(std::string_view message, std::string coinText, Action onOk) {
  // Asked before the next line moves the text away, after which its content is no longer certain.
  AlertDialogManager::shouldShowCoinWidget = !coinText.empty();
  AlertDialogManager::coinText = std::move(coinText);
  AlertDialogManager::enableCloseButton = true;
  open<AlertDialogManager>(message, std::move(onOk));
}

Action afterCharging(int price, const char* shortTitle, Action onPaid) {
  // Runs long after the call that made it, so it holds its own price and action. The title is kept
  // as a bare pointer and must outlive the dialog, as a literal does.
  return [price, shortTitle, onPaid = std::move(onPaid)] {
    // Opened before the charge and alive until the action returns, so that both fall within it.
    const Transaction purchase;
    // Nothing is charged for what a screen that has gone can no longer give.
    if (!onPaid.empty() && charge(price, shortTitle)) onPaid();
  };
}

}  // namespace

void alert(std::string_view message, Action onOk) {
  openAlert(message, "", std::move(onOk));
}

void alertKeepingCoinWidget(std::string_view message) {
  AlertDialogManager::enableCloseButton = true;
  open<AlertDialogManager>(message, {});
}

void tell(std::string_view message, Action onOk) {
  AlertDialogManager::shouldShowCoinWidget = false;
  AlertDialogManager::coinText.clear();
  AlertDialogManager::enableCloseButton = false;
  open<AlertDialogManager>(message, std::move(onOk));
}

bool charge(int price, std::string_view shortTitle) {
  if (!GameConstants::spendCoins(price)) {
    open<InsufficientAmountDialogListener>(shortTitle, {});
    return false;
  }
  // Reached only after coins were taken; a refused charge leaves the header as it was.
  HeaderMenuListener::refresh();
  return true;
}

void askToPay(std::string_view question, int price, Action onPaid) {
  openAlert(question, std::to_string(price), afterCharging(price, "InSufficient Coins", std::move(onPaid)));
}

void askEntryFee(const EntryOffer& offer, Action onPaid) {
  MatchFeeDialogListener::winningPrizeValue = std::to_string(offer.prize);
  MatchFeeDialogListener::rewardValue = offer.rewardLine;
  MatchFeeDialogListener::enableCloseButton = true;
  // The fee goes in twice: as text to be shown and as the number to be charged.
  open<MatchFeeDialogListener>(std::to_string(offer.fee),
                               afterCharging(offer.fee, "Insufficient Coins", std::move(onPaid)));
}

}  // namespace dunmarra::dialogs
