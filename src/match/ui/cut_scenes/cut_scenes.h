#pragma once

#include "match/play/director/core_game.h"
#include "state/names.h"

namespace dunmarra {

/// scenes::kNewscene: the flight into the stadium, and the teams' walk out of the tunnel.
void buildIntroScene();

/// The two teams lined up before the kick-off. The director starts it.
void buildOpeningCutScene(CoreGame& game);

}  // namespace dunmarra
