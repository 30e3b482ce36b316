#pragma once

namespace dunmarra {

/// "Football_Match": the user's team against `ControllerScript::team2`.
void buildMatchScene();

}  // namespace dunmarra
