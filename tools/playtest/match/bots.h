#pragma once

#include <string_view>

#include "match/play/director/core_game.h"

namespace dunmarra::playtest {

/// From now on "idle", "novice" or "skilled" plays whenever a match or the training is running; "off" ends that.
/// A bot sees what is on the pitch, and acts only through the stick and the HUD's buttons.
/// Of the screens it closes only the half-time screen and the rating prompt, and those only after a long wait.
void setBot(std::string_view name);

/// Of the scene's match or training, if it has one.
Director* findDirector();
CoreGame* findMatch();

}  // namespace dunmarra::playtest
