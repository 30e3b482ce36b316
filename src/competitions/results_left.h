#pragma once

#include "state/game_constants.h"

namespace dunmarra {

/// Books a match that the last run left between its final whistle and its end screen, once, with its coins, table,
/// stars and counters, as that end screen would have, and those that wait for a competition's file that reads now.
/// For the start, before any screen is shown.
void bookResultLeftAtWhistle();

/// Books a match of the world cup or the league that waits for the competition's file, once the file reads, as its end
/// screen would have: for the competition's screens, before they show or offer what it holds. The match that is being
/// set up keeps its modes, result and opponents. False while a match still waits, when the screens refuse as they do
/// for a file that cannot be read: the fixture must not be offered again as if it had not been played.
[[nodiscard]] bool bookWhatWaitsFor(GameConstants::GameMode competition);

}  // namespace dunmarra
