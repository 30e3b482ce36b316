#pragma once

#include "state/game_constants.h"

/// A match from its final whistle until its end screen has booked it. The game may end on the summary or the line-up
/// screen in between, and the next start then books it just as the end screen would have.
namespace dunmarra::result_due {

/// Where a match waits. A world cup or league match stays due while its competition's file cannot be read; the next
/// whistle sets it aside in its competition's own place, where it waits for that file whatever is played meanwhile.
enum class Slot { Due, HeldForCup, HeldForLeague };

/// At the final whistle, with the result in `GameConstants`. Every mode but the tutorial, whose end pays nothing,
/// keeps one. Stored with what the whistle saves, without a save of its own.
void keep();
/// Whether a match of `mode` waits in `slot`, by its mode alone.
bool waits(Slot slot, GameConstants::GameMode mode);
/// By whatever books the match, in the same transaction.
void clear(Slot slot = Slot::Due);
/// Puts back the modes, the result, the opponent and the map's level of a match that waits in `slot`. False, and
/// nothing changed, when there is none or what is stored cannot be such a match.
bool restore(Slot slot = Slot::Due);

}  // namespace dunmarra::result_due
