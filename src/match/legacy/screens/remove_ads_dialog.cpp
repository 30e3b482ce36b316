/*
 * Stops the clock behind the offer and sets it running again when the component is destroyed.
 * Refusing and buying end in the same step, which puts the summary menu in its place.
 */
#include "match/legacy/screens/remove_ads_dialog.h"

#include "ads/ads.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {

void RemoveBreakTimeVideoDialogListener::onCreate() {
  constexpr float kEntranceSeconds = 0.6F;
  // Time stops only after 0.6 seconds, which leaves the entrance room to play.
  callAfter(kEntranceSeconds, &RemoveBreakTimeVideoDialogListener::pauseGame);
}

void RemoveBreakTimeVideoDialogListener::pauseGame() {
  ads::raise(ads::Moment::OnHalfSummaryMenu);
  clock::setTimeScale(0);
}

void RemoveBreakTimeVideoDialogListener::closeDialogButtonClicked() {
  replaceWith(templates::kSummaryMenu);
}

// The store outside the game takes the payment, and answers through `InappPurchaseSuccessfull`.
void RemoveBreakTimeVideoDialogListener::confirmPurchaseButtonClicked() {}

void RemoveBreakTimeVideoDialogListener::InappPurchaseSuccessfull(std::string_view itemKey) {
  // An answer for another item leaves the ads alone but still closes the offer.
  if (itemKey == GameConstants::INAPPKEY_REMOVEADS) GameConstants::turnOffAds();
  closeDialogButtonClicked();
}

void RemoveBreakTimeVideoDialogListener::onDestroy() {
  clock::setTimeScale(1);
}

}  // namespace dunmarra
