#pragma once

/// The measures that the stadium is drawn to and the match is played on. The pitch runs along z, with its centre
/// spot at the origin and its grass at height 0.
namespace dunmarra::pitch {

inline constexpr float kHalfLength = 40;
inline constexpr float kHalfWidth = 23;
/// From the lines to the advertising boards.
inline constexpr float kSurround = 5;
inline constexpr float kBoardHeight = 1;

/// Inside the posts and under the bar.
inline constexpr float kGoalHalfWidth = 3.66F;
inline constexpr float kGoalHeight = 2.44F;
inline constexpr float kGoalDepth = 2;
inline constexpr float kPostRadius = 0.08F;

inline constexpr float kPenaltyAreaDepth = 13;
inline constexpr float kPenaltyAreaHalfWidth = 14;
inline constexpr float kGoalAreaDepth = 4.5F;
inline constexpr float kGoalAreaHalfWidth = 7.5F;
inline constexpr float kPenaltySpotDistance = 9;
inline constexpr float kCircleRadius = 7.2F;

/// The tunnel's mouth is on the halfway line, on the -x side, facing the match camera.
inline constexpr float kTunnelX = -(kHalfWidth + kSurround);

inline constexpr float kBallRadius = 0.12F;

}  // namespace dunmarra::pitch
