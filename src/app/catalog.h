#pragma once

namespace dunmarra {

/// Registers every scene, template and asset of the game, and books a result that the last run left at its final
/// whistle. Called once, before the first scene is loaded.
void registerGame();

}  // namespace dunmarra
