#pragma once

#include <memory>

#include "platform/animation/animator.h"
#include "platform/animation/clip.h"

namespace dunmarra::art {

/// Everything in `assets/clips/`, for the footballer's skeleton. The keeper's clips are named "keeper_...".
const std::shared_ptr<const ClipSet>& footballerClips();

/// The states "idle", "walk", "action", "shoot", "throw", "left_up", "left_down", "right_up" and "right_down".
/// "Blend" picks the walk (0 slow, 1 fast) and the catch (1 at the feet to 4 overhead).
const std::shared_ptr<const AnimatorGraph>& keeperGraph();

/// What the clips were made for. Places are in the figure's own space, and times in seconds at playback speed 1.
namespace moves {

/// Where the right boot meets the ball in "pass", "shoot" and "PowerShoot".
inline const Vec3 kBallAtBoot{0.223F, 0.12F, 0.852F};
inline constexpr float kPassStrike = 0.5F;
inline constexpr float kShootStrike = 0.4F;
inline constexpr float kPowerShootStrike = 0.7F;
inline constexpr float kTackleStrike = 0.5F;
inline constexpr float kThrowRelease = 0.8F;

/// The keeper's moments are shares of his state's length.
inline const Vec3 kBallAtGoalKick{0, 0.12F, 0.9F};
inline constexpr float kGoalKickStrike = 0.22F;
inline constexpr float kKeeperThrowRelease = 0.65F;
inline constexpr float kDiveLanding = 0.52F;

/// Units a second at which the feet keep pace with the ground, at playback speed 1.
inline constexpr float kWalkingPace = 1.5F;
inline constexpr float kRunningPace = 5.2F;
inline constexpr float kSprintingPace = 7;

}  // namespace moves
}  // namespace dunmarra::art
