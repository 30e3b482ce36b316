/*
 * Runs the rating dialog: a star tap picks the rating, Submit either closes the dialog or swaps in
 * the store button, and that button opens the page and records the rating. The clock stops in
 * onStart and starts again only in laterBtnClicked, so every way out has to go through that
 * method.
 */
#include "ads/rating/rate_dialog.h"

#include "ads/ad_constants.h"
#include "ads/analytics/analytics_manager.h"
#include "ads/startup/ads_record.h"
#include "platform/services/links.h"

namespace dunmarra {
namespace {

std::string ownStorePage() {
  return links::storePage(AdConstants::packageName);
}

}  // namespace

int starIndex(const Object& star) {
  return parseCount(star.name());
}

void NativeAndroidRateDialogListener::onStart() {
  initialPanel->setActive(true);
  finalPanel->setActive(false);
  noStoreNote->setActive(false);
  clock::setTimeScale(0);
}

void NativeAndroidRateDialogListener::starsClicked(Object& star) {
  // Once the store button is up the rating is settled, and further star taps do nothing.
  if (finalPanel->activeSelf()) return;
  index_ = starIndex(star);
  // Index 2 lights stars 0, 1 and 2 and leaves 3 and 4 empty.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->setSpriteName(i <= index_ ? activeStar : passiveStar);
  submitButton->setAvailable(true);
}

void NativeAndroidRateDialogListener::submitBtnClicked() {
  if (!isGoodRating(index_)) {
    laterBtnClicked();
    return;
  }
  description->setKey("RATE GAME IN PLAY STORE");
  initialPanel->setActive(false);
  finalPanel->setActive(true);
  noStoreNote->setActive(ownStorePage().empty());
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
  clock::setTimeScale(1);
  closeScreen();
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
  links::open(ownStorePage());
  AnalyticsManager::Instance().miniEvents("Rate", "Visited Store");
  AdConstants::userHasRatedApp();
  laterBtnClicked();
}

}  // namespace dunmarra
