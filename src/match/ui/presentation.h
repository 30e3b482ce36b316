#pragma once

#include "match/play/director/core_game.h"

namespace dunmarra {

/// Adds the cameras, the HUD and the opening cut-scene, and hands the director the parts that he works.
void addMatchPresentation(CoreGame& game);

}  // namespace dunmarra
