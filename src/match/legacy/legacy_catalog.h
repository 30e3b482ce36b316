#pragma once

namespace dunmarra {

/// The scenes and screens of the match that no road of the game opens.
void registerMatchLegacy();

}  // namespace dunmarra
