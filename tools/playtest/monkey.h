#pragma once

namespace dunmarra::playtest {

/// That many random taps, drags and keys on whatever is shown. Fails on a screen with no way on.
void monkey(int count);

}  // namespace dunmarra::playtest
