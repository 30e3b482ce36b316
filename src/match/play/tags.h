/*
 * Gives the objects of the pitch and the HUD their tag strings in one place, so that the code that
 * sets a tag and the code that searches or tests for it agree on the spelling.
 */
#pragma once

#include <string_view>

/// The tags by which the objects of a match know each other.
namespace dunmarra::tags {

inline constexpr std::string_view kOwnPlayer = "PlayerTeam1";
inline constexpr std::string_view kOpponentPlayer = "OponentTeam";
// Keepers carry these instead of the two above, so a search for a team's players does not find its
// keeper.
inline constexpr std::string_view kOwnKeeper = "GoalKeeper";
inline constexpr std::string_view kOpponentKeeper = "GoalKeeper_Opponent";
// Goal, Area and MaterialSound tell the ball by this tag; without it no goal would count.
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kBallShadow = "ShadowBall";
inline constexpr std::string_view kSelectionMarker = "PlayerSelected";
inline constexpr std::string_view kScenery = "Scenary";

// These four change ends with the teams.
inline constexpr std::string_view kOwnGoal = "Goal_Trigger_Own";
inline constexpr std::string_view kOpponentGoal = "Goal_Trigger_Opponent";
inline constexpr std::string_view kOwnGoalLine = "Corner_own";
inline constexpr std::string_view kOpponentGoalLine = "Corner_opponent";

inline constexpr std::string_view kMainCamera = "MainCamera";
inline constexpr std::string_view kHud = "HUD";
inline constexpr std::string_view kHudButtons = "HudButtonListener";
inline constexpr std::string_view kCutScene = "CutScene";
inline constexpr std::string_view kClock = "HUD_TimerLabel";
inline constexpr std::string_view kStick = "MobileJoystick";
inline constexpr std::string_view kHiddenByCutScene = "hide";

}  // namespace dunmarra::tags
