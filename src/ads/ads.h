#pragma once

#include "ads/ad_constants.h"

/// What screens ask of the ad controller. All of it is safe in a scene that was loaded without the start-up, where
/// there is no controller and so nothing shows.
namespace dunmarra::ads {

using Moment = AdConstants::States;

/// Names the moment and lets the controller decide whether to show something: `ads::raise(ads::Moment::OnPause)`.
void raise(Moment moment);
/// `OnBecomeActive` on the first visit of a run, `OnMainMenu` on every later one.
void raiseMainMenuVisit();

void showBanner();
void hideBanner();

/// False where the more-games moment would do nothing, so that a screen can leave its button out.
bool offersMoreGames();

/// Opens the rate dialog, unless the user has rated the game.
void promptRateMenu();

/// How often the game has been started, this time included.
int launchCount();

}  // namespace dunmarra::ads
