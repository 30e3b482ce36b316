#pragma once

namespace dunmarra {

class CoreGame;

/// "Football_Match": the user's team against `ControllerScript::team2`.
void buildMatchScene();
/// The same with no camera script, HUD or cut-scene, which the caller must add.
CoreGame& buildMatch();

}  // namespace dunmarra
