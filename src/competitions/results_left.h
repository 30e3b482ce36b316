#pragma once

namespace dunmarra {

/// Books a match that the last run left between its final whistle and its end screen, once, with its coins, table,
/// stars and counters, as that end screen would have. For the start, before any screen is shown.
void bookResultLeftAtWhistle();

}  // namespace dunmarra
