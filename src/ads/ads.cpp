/*
 * Passes the screens' ad requests on to the one AdController and drops them while there is none. A
 * moment travels through AdConstants::currentState, which raise() sets before the controller reads
 * it.
 */
#include "ads/ads.h"

#include <utility>

#include "ads/ad_controller.h"
#include "ads/startup/plugin_call_back_manager.h"

namespace dunmarra::ads {
namespace {

// Every screen of the game takes its banner from the first network.
constexpr int kBannerNetwork = 1;

}  // namespace

void raise(Moment moment) {
  AdConstants::currentState = moment;
  if (AdController::instance) AdController::instance->ChangeState();
}

void raiseMainMenuVisit() {
  // Comes before isfirstTime is touched, so a visit without a controller does not use up the
  // first-visit moment.
  if (!AdController::instance) return;
  raise(std::exchange(AdConstants::isfirstTime, false) ? Moment::OnBecomeActive : Moment::OnMainMenu);
}

void showBanner() {
  if (AdController::instance) AdController::instance->ShowBannerAd(kBannerNetwork);
}

void hideBanner() {
  if (AdController::instance) AdController::instance->HideBannerAd(kBannerNetwork);
}

bool offersMoreGames() {
  return AdController::instance && AdController::offersMoreGames();
}

void promptRateMenu() {
  if (AdController::instance) AdController::instance->PromptRateMenu();
}

int launchCount() {
  return PluginCallBackManager::getRateDialogMethodology();
}

}  // namespace dunmarra::ads
