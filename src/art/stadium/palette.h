#pragma once

#include "platform/math/color.h"

/// The home club's colours, which the whole ground is painted in.
namespace dunmarra::art::palette {

inline constexpr Color kNight = rgb(0x0B1830);
inline constexpr Color kNavy = rgb(0x14284B);
inline constexpr Color kBlue = rgb(0x1F56B8);
inline constexpr Color kLime = rgb(0xB6F02C);
inline constexpr Color kGold = rgb(0xFFC83D);
inline constexpr Color kRed = rgb(0xE23B3B);
inline constexpr Color kConcrete = rgb(0xB4BED0);
inline constexpr Color kSteel = rgb(0xDDE5F2);

}  // namespace dunmarra::art::palette
