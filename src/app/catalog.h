#pragma once

namespace dunmarra {

/// Registers every scene, template and asset of the game. Called once, before the first scene is loaded.
void registerGame();

}  // namespace dunmarra
