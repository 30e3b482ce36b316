#pragma once

#include <cstdint>

namespace dunmarra {

/// A seeded generator that gives the same numbers with every compiler and library.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  /// From `from` towards `to`, which is never drawn. Either may be the larger; equal bounds give that number.
  int range(int from, int to);
  /// Between the two bounds, both included. Either may be the larger.
  float range(float from, float to);

 private:
  uint64_t next();

  uint64_t state_;
};

namespace rng {

void seed(uint64_t seed);

/// For whatever can change the course of the game.
Random& rules();
/// For whatever is only seen or heard, so that drawing or not drawing never changes a match.
Random& looks();

}  // namespace rng
}  // namespace dunmarra
