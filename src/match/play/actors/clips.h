#pragma once

#include <array>
#include <string_view>

/// The outfield players' animation clips. The rules wait for some of them, so their lengths are part of the game.
namespace dunmarra::clip {

inline constexpr std::string_view kWalk = "walking";
inline constexpr std::string_view kRun = "running";
inline constexpr std::string_view kSprint = "sprint_running";
inline constexpr std::string_view kStepBack = "jump_backwards";
inline constexpr std::string_view kPass = "pass";
inline constexpr std::string_view kShoot = "shoot";
inline constexpr std::string_view kPowerShoot = "PowerShoot";
inline constexpr std::string_view kThrow = "throw";
inline constexpr std::string_view kTackle = "tackle";
inline constexpr std::string_view kStand = "rest1";
/// A player who runs to meet the ball goes on running while it plays. None of our clips has the name.
inline constexpr std::string_view kEntrance = "entrada";
inline constexpr std::array<std::string_view, 4> kRests{kStand, "rest2", "rest3", "rest4"};
/// All but the last are played on the move.
inline constexpr std::array<std::string_view, 4> kCelebrations{"celeb_1", "celeb_2", "celeb_3", "celeb_4"};

}  // namespace dunmarra::clip
