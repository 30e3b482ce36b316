#pragma once

namespace dunmarra {

/// The front end's screens and scenes that no road of the game opens.
void registerLegacyScreens();

}  // namespace dunmarra
