#pragma once

/// The stars of the career map's levels, kept in the preferences. Levels count from 1.
namespace dunmarra::map_progress {

inline constexpr int kMostStars = 3;

/// 0 for a level that has not been completed.
int stars(int level);
/// With 1 to 3 stars. A replay never lowers them.
void completeLevel(int level, int starsWon);

/// A level opens when the one before it has a star.
bool isLocked(int level);
int highestOpenLevel();

}  // namespace dunmarra::map_progress
