/*
 * Puts a random count on the more-games badge, raises an ad moment and removes the badge on a tap,
 * and separately opens a given app's store page.
 */
#include "ads/promotion/more_games_button.h"

#include "ads/ads.h"
#include "platform/math/random.h"
#include "platform/services/links.h"

namespace dunmarra {

void MoreGamesButtonManager::onStart() {
  constexpr int kMostNotifications = 4;
  // The end of the range is exclusive, so the number is 1 to 4.
  if (notificationsCountLabel) notificationsCountLabel->setNumber(rng::looks().range(1, kMostNotifications + 1));
}

void MoreGamesButtonManager::MoreGamesButtonClicked() {
  ads::raise(ads::Moment::OnMoreGames);
  if (notificationsCountLabel) notificationsCountLabel->object().parent()->destroy();
}

void OpenUrlOnButtonClick::onTap() {
  links::open(links::storePage(androidURL_));
}

}  // namespace dunmarra
