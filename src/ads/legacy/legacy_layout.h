#pragma once

namespace dunmarra {

/// The sliding more-games panel and the two older rate dialogs, which no road of the game opens.
void registerLegacyAdScreens();

}  // namespace dunmarra
