#pragma once

#include "platform/math/rect.h"

/// Where the parts of the figure lie in the textures, in pixels. The tops of the panels are the tops of the parts.
namespace dunmarra::art::atlas {

inline constexpr int kSize = 512;

// In a shirt's texture, which also holds what goes with the shirt.
inline constexpr Rect kShirtFront{0, 0, 200, 288};
inline constexpr Rect kShirtBack{200, 0, 200, 288};
inline constexpr Rect kSleeve{400, 0, 112, 112};
inline constexpr Rect kSock{400, 112, 112, 176};
/// Digits 0 to 4, and under them 5 to 9.
inline constexpr Rect kDigits{0, 288, 280, 224};
inline constexpr Rect kShorts{280, 384, 232, 128};
inline constexpr Rect kCollar{280, 288, 120, 96};
/// Plain skin in a skin's texture, so that a hand can wear either.
inline constexpr Rect kGlove{400, 288, 112, 96};

// In a skin's texture.
inline constexpr Rect kFace{0, 0, 384, 512};
inline constexpr Rect kArm{400, 0, 112, 288};
inline constexpr Rect kBareSkin{400, 384, 112, 128};

constexpr Rect digitCell(int digit) {
  constexpr int kColumns = 5;
  constexpr float kWidth = kDigits.width / kColumns;
  constexpr float kHeight = kDigits.height / 2;
  const int row = digit / kColumns;
  return {kDigits.x + kWidth * static_cast<float>(digit % kColumns), kDigits.y + kHeight * static_cast<float>(row),
          kWidth, kHeight};
}

/// The texture coordinate of a place in a panel, both from 0 to 1. It keeps off the edge, where panels run together.
inline Vec2 uv(const Rect& panel, float across, float down) {
  const Rect inner = panel.inset(3);
  return (inner.origin() + inner.size() * Vec2(clamp01(across), clamp01(down))) / static_cast<float>(kSize);
}

}  // namespace dunmarra::art::atlas
