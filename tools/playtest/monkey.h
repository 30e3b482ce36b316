#pragma once

namespace dunmarra::playtest {

/// That many random taps, drags, keys and application pauses on whatever is shown. Fails on a screen with no way on,
/// and on an `oddity` that does not pass by itself.
void monkey(int count);

}  // namespace dunmarra::playtest
