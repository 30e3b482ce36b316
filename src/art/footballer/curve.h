#pragma once

#include <vector>

#include "platform/math/math.h"

namespace dunmarra::art {

/// Four numbers that run smoothly through keys and never overshoot one, so that a planted foot stays planted.
struct Curve {
  struct Key {
    float time = 0;
    Vec4 value{0};
  };

  /// In order of time; at least one.
  std::vector<Key> keys;
  /// Above 0 the keys, which lie within one period, repeat. Otherwise the first and the last are held.
  float period = 0;
  float delay = 0;

  Vec4 at(float time) const;
};

}  // namespace dunmarra::art
