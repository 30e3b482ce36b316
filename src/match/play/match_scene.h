#pragma once

#include "state/names.h"

namespace dunmarra {

class CoreGame;

/// scenes::kFootballMatch: the user's team against `ControllerScript::team2`.
void buildMatchScene();
/// The same with no camera script, HUD or cut-scene, which the caller must add.
CoreGame& buildMatch();

}  // namespace dunmarra
