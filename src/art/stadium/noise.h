/*
 * Fills a grid with random heights from a seed and blends between the four nearest, wrapping at
 * the edges so that the pattern tiles. Both grid sizes must be at least 1.
 */
#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/math/random.h"

namespace dunmarra::art {

/// Smooth random hills from -1 to 1, which repeat with a period of 1 each way.
class Noise {
 public:
  Noise(int columns, int rows, uint64_t seed)
      : columns_(columns), rows_(rows), heights_(static_cast<size_t>(columns) * rows) {
    Random random(seed);
    for (float& height : heights_) height = random.range(-1.0F, 1.0F);
  }

  float at(Vec2 point) const {
    const Vec2 cell = glm::fract(point) * Vec2(columns_, rows_);
    // For a tiny negative coordinate, fract can round to 1, which would index one past the last
    // column. The clamp keeps the last cell, with a blend of 1.
    const int left = std::min(static_cast<int>(cell.x), columns_ - 1);
    const int top = std::min(static_cast<int>(cell.y), rows_ - 1);
    const int right = left + 1 == columns_ ? 0 : left + 1;
    const int bottom = top + 1 == rows_ ? 0 : top + 1;
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), cell - Vec2(left, top));
    const auto along = [&](int row) {
      return glm::mix(heights_[row * columns_ + left], heights_[row * columns_ + right], blend.x);
    };
    return glm::mix(along(top), along(bottom), blend.y);
  }

 private:
  int columns_;
  int rows_;
  std::vector<float> heights_;
};

}  // namespace dunmarra::art
