/*
 * Answers the ad classes' questions about removed ads, rating and consent from stored flags.
 * Turning the ads off and recording a rating also hide the banner at once.
 */
#include "ads/ad_constants.h"

#include "ads/ads.h"
#include "platform/services/installed_apps.h"
#include "state/game_constants.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr stored::Int kMayPromptForRating{"RATE_KEY", 1};
constexpr stored::Int kUserConsent{"userConsent", 1};

}  // namespace

bool AdConstants::shouldDisplayAds() {
  return GameConstants::shouldDisplayAds();
}

void AdConstants::disableAds() {
  GameConstants::turnOffAds();
  ads::hideBanner();
}

bool AdConstants::shouldDisplayRateMenu() {
  return kMayPromptForRating.isOn();
}

void AdConstants::userHasRatedApp() {
  // With 0 stored, shouldDisplayRateMenu() is false and AdController::PromptRateMenu() opens no
  // further dialog.
  kMayPromptForRating.save(0);
  ads::hideBanner();
}

bool AdConstants::userConsentFunc() {
  return kUserConsent.isOn();
}

bool AdConstants::checkPackageAppIsPresent(std::string_view package) {
  return installed_apps::contains(package);
}

}  // namespace dunmarra
