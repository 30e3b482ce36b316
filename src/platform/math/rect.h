#pragma once

#include "platform/math/math.h"

namespace dunmarra {

/// A rectangle on the screen or in a picture. x grows to the right and y downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Vec2 origin() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Vec2 point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

  /// Smaller by `margin` on every side.
  Rect inset(float margin) const { return {x + margin, y + margin, width - 2 * margin, height - 2 * margin}; }

  /// Empty when the two do not overlap.
  Rect intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  }

  /// The smallest that holds both. An empty one adds nothing.
  Rect united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace dunmarra
