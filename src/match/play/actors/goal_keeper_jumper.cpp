/*
 * Starts a keeper's dive when a ball enters his trigger. The ball's path is drawn on along its
 * velocity to a point near the keeper and turned into his own space, where diveTowards picks the
 * dive from the point's side and height.
 */
#include "match/play/actors/goal_keeper_jumper.h"

#include "match/play/actors/ball.h"

namespace dunmarra {
namespace {

/// The dive looks one unit short of the keeper, so that he is stretched when the ball arrives.
constexpr float kDiveLead = 1;
constexpr float kStandingReach = 0.4F;
constexpr float kHighDiveHeight = 1;

// In units a second
constexpr float kSlowestShot = 6;
constexpr float kDiveSpeedPerUnit = 3;
constexpr float kFastestDive = 3;

}  // namespace

std::optional<GoalKeeper::GoalKeeper_State> diveTowards(Vec3 localPoint) {
  using enum GoalKeeper::GoalKeeper_State;
  // Up to 0.4 units to either side he needs no dive. At x = -0.9 and y = 0.5 the answer is
  // JUMP_LEFT_RASO.
  if (std::abs(localPoint.x) <= kStandingReach) return std::nullopt;
  const bool low = localPoint.y < kHighDiveHeight;
  if (localPoint.x < 0) return low ? JUMP_LEFT_RASO : JUMP_LEFT;
  return low ? JUMP_RIGHT_RASO : JUMP_RIGHT;
}

void GoalKeeperJumper::onTriggerEnter(Collider& other) {
  const Ball* ball = other.object().get<Ball>();
  if (!ball) return;
  GoalKeeper& keeper = *object().getInParents<GoalKeeper>();

  const Vec3 velocity = ball->body().velocity();
  const Vec3 ahead = normalized(velocity) * (keeper.distanceTo(ball->position()) - kDiveLead);
  const Vec3 passing = keeper.object().toLocal(ball->position() + ahead);
  // A point 0.5 units off gives a slide of 1.5 units a second, and from 1 unit on it stays at 3.
  keeper.distanceToJump = std::min(glm::length(passing) * kDiveSpeedPerUnit, kFastestDive);

  if (ball->owner || glm::length(velocity) <= kSlowestShot) return;
  if (const auto jump = diveTowards(passing)) keeper.startDive(*jump);
}

}  // namespace dunmarra
