/*
 * Evaluates a keyed curve with cubic Hermite pieces. Curve::at finds the keys on both sides of the
 * time, and keyAt supplies them and one further key each way, even past the ends. From these
 * slopeAt takes the slopes at both ends of the piece.
 */
#include "art/footballer/curve.h"

namespace dunmarra::art {
namespace {

/// Also for the keys before the first and after the last.
Curve::Key keyAt(const Curve& curve, int index) {
  const int count = static_cast<int>(curve.keys.size());
  if (curve.period == 0) {
    const int held = std::clamp(index, 0, count - 1);
    return {curve.keys[held].time + static_cast<float>(index - held), curve.keys[held].value};
  }
  // Two laps are added first because integer division rounds towards zero: of 4 keys, index -2
  // gives 6 / 4 - 2 = -1, so key 2 a period earlier.
  const int lap = (index + 2 * count) / count - 2;
  const Curve::Key& key = curve.keys[index - lap * count];
  return {key.time + static_cast<float>(lap) * curve.period, key.value};
}

/// The harmonic mean of the slopes on either side: flat at a turning point or a hold.
Vec4 slopeAt(const Curve::Key& before, const Curve::Key& key, const Curve::Key& after) {
  const Vec4 in = (key.value - before.value) / (key.time - before.time);
  const Vec4 out = (after.value - key.value) / (after.time - key.time);
  Vec4 slope{0};
  for (int i = 0; i < 4; ++i) {
    // Slopes of 1 and 3 give 1.5. The result stays below twice the flatter slope, which keeps the
    // cubic between its two keys.
    if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
  }
  return slope;
}

}  // namespace

Vec4 Curve::at(float time) const {
  if (keys.size() == 1) return keys.front().value;
  time -= delay;
  if (period > 0) time -= period * std::floor(time / period);

  const int next = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
  const Key from = keyAt(*this, next - 1);
  const Key to = keyAt(*this, next);
  const float span = to.time - from.time;
  const float t = clamp01((time - from.time) / span);
  const Vec4 leaving = slopeAt(keyAt(*this, next - 2), from, to) * span;
  const Vec4 arriving = slopeAt(from, to, keyAt(*this, next + 1)) * span;
  return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace dunmarra::art
