#pragma once

#include "match/play/director/core_game.h"

namespace dunmarra {

/// The collision groups of a pitch.
namespace group {

inline constexpr int kGround = 1;
inline constexpr int kBall = 2;
inline constexpr int kPlayer = 4;
inline constexpr int kKeeper = 8;

}  // namespace group

/// The way from the centre spot to one end, along z.
enum class Towards { Minus = -1, Plus = 1 };

/// In training a ball in the goal is over the goal line like any other.
enum class GoalMouth { Scores, GoesOut };

/// What the rules know of the ground: grass, boards and touch lines. `art::buildStadium` makes what is seen of it.
void buildGround();
/// One goal with its line, its penalty area and its spots.
CoreGame::End buildEnd(Towards end, GoalMouth mouth);

}  // namespace dunmarra
