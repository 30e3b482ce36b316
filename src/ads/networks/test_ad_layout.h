#pragma once

namespace dunmarra {

/// Gives the local ad service the templates for its banner, interstitial, rewarded video and offer wall.
void registerTestAds();

}  // namespace dunmarra
