#pragma once

#include "art/theme/style.h"

/// What the ground is painted in: the colours of the screens, and a few of its own.
namespace dunmarra::art::palette {

inline constexpr Color kNight = theme::kNavy;
inline constexpr Color kNavy = theme::kNavyLight;
inline constexpr Color kBlue = rgb(0x1F56B8);
inline constexpr Color kLime = theme::kLime;
inline constexpr Color kGold = theme::kGold;
inline constexpr Color kRed = rgb(0xE23B3B);
inline constexpr Color kConcrete = rgb(0xB4BED0);
inline constexpr Color kSteel = rgb(0xDDE5F2);

}  // namespace dunmarra::art::palette
