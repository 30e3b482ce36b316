#pragma once

#include "match/play/director/director.h"

namespace dunmarra::test {

/// Puts a director straight into a state, which in a game only the director itself does.
struct Staging {
  static void setState(Director& director, Director::InGameState state) { director.state = state; }
};

}  // namespace dunmarra::test
