#pragma once

#include <string>

namespace dunmarra::playtest {

/// What is wrong with the game as it stands, whatever road led here: a debt, a stale balance, a screen left over, a
/// clock that stands or runs when it should not. Empty when all is well.
std::string oddity();

}  // namespace dunmarra::playtest
