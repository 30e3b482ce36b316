/*
 * Holds a colour as four floats, with the arithmetic to tint, fade and blend it at compile time.
 */
#pragma once

#include <cstdint>

namespace dunmarra {

/// Red, green, blue and opacity, each 0..1, as the display shows them.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr bool operator==(const Color&) const = default;
};

/// `rgb(0xB6F02C)`
constexpr Color rgb(uint32_t hex, float alpha = 1) {
  // 0xB6F02C gives 182, 240 and 44, so about 0.71, 0.94 and 0.17. Bits above the lowest 24 are
  // ignored.
  const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

// Does not clamp `t`, unlike lerp(): 1.5 goes beyond `to`.
constexpr Color mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace dunmarra
