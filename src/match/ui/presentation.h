#pragma once

#include "match/play/director/core_game.h"

namespace dunmarra {

/// Adds the match camera and the HUD, and hands the director and his clock the parts of it that they work.
void addMatchPresentation(CoreGame& game);

}  // namespace dunmarra
