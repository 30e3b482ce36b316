#pragma once

namespace dunmarra::physics {

/// Compares what touches what with the step before, and tells the objects.
void reportTouches();

}  // namespace dunmarra::physics
