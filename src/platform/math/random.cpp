/*
 * Draws numbers from two separate streams, one for rules and one for looks, both restarted by one
 * seed.
 */
#include "platform/math/random.h"

#include <algorithm>
#include <cstdlib>

namespace dunmarra {
namespace {

Random forRules;
Random forLooks;

}  // namespace

// SplitMix64: neighbouring seeds give unrelated sequences.
uint64_t Random::next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15ULL;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
  return bits ^ (bits >> 31U);
}

int Random::range(int from, int to) {
  // Returns without a draw, so the sequence does not move on.
  if (from == to) return from;
  // In 64 bits, since the distance between two ints can overflow an int. range(5, 2) has a span of
  // 3 and gives 5, 4 or 3.
  const auto span = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(to) - from));
  const auto steps = static_cast<int64_t>(next() % span);
  return static_cast<int>(from < to ? from + steps : from - steps);
}

float Random::range(float from, float to) {
  // 24 bits are what a float holds exactly, so the fraction reaches both 0 and 1.
  constexpr uint64_t kLargestFraction = (1U << 24U) - 1;
  const float fraction = static_cast<float>(next() & kLargestFraction) / kLargestFraction;
  return std::clamp(from + (to - from) * fraction, std::min(from, to), std::max(from, to));
}

namespace rng {

void seed(uint64_t seed) {
  forRules = Random(seed);
  forLooks = Random(~seed);
}

Random& rules() {
  return forRules;
}

Random& looks() {
  return forLooks;
}

}  // namespace rng
}  // namespace dunmarra
