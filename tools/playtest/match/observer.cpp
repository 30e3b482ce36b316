/*
 * Turns the state of a match after each tick into running counts, a hash of positions and a list
 * of complaints. `look` compares the game with what earlier ticks left in the members, so skipping
 * or repeating a tick shifts both the counts and the time limits. Conditions that last too long
 * pass through `limit` and misplaced objects through `checkPlace`. Both end in `report`, which
 * adds the game minute and the director's state.
 */
#include "playtest/match/observer.h"

#include <bit>

#include "art/stadium/pitch.h"
#include "match/play/actors/ball.h"
#include "match/play/director/game_stats_script.h"

namespace dunmarra::playtest {
namespace {

using enum Director::InGameState;

constexpr int kLongestStopSeconds = 15;
constexpr int kLongestLostBallSeconds = 10;
constexpr int kLongestHoldSeconds = 15;
constexpr float kStillSpeed = 0.05F;
/// A hard bounce, or a ball carried against the boards, goes this far into them for a step.
constexpr float kGive = 1;
constexpr uint64_t kHashPrime = 0x100000001B3;

// Height is ignored and the edges count as inside. A coordinate that is not a number fails the
// comparison, so such a point is outside.
bool isWithin(Vec3 point, float margin) {
  return std::abs(point.x) <= pitch::kHalfWidth + margin && std::abs(point.z) <= pitch::kHalfLength + margin;
}

}  // namespace

void Observer::look() {
  countRestarts();
  countSaves();
  checkProgress();

  // The order of these calls is part of the result: each coordinate is xored in and then
  // multiplied, so visiting the same objects in another order gives another hash.
  checkPlace(game_->ball->object());
  checkPlace(game_->goalKeeperOwn->object());
  checkPlace(game_->goalKeeperOpponent->object());
  for (const Squad* squad : {&game_->players, &game_->opponents}) {
    for (const Handle<Player>& player : *squad) checkPlace(player->object());
  }
}

void Observer::countRestarts() {
  if (std::exchange(state_, game_->GetState()) == state_) return;
  if (state_ == GOAL_KICK_RUNNING) ++goalKicks;
  if (state_ == THROW_IN_CHASING) ++throwIns;
}

void Observer::countSaves() {
  const Athlete* toucher = game_->lastTouched.get();
  const bool byKeeper = dynamic_cast<const GoalKeeper*>(toucher) != nullptr;
  const int shots = GameStatsScript::ownTeamAttacks + GameStatsScript::otherTeamAttacks;
  if (std::exchange(shots_, shots) != shots) shooter_ = game_->ball->carrier();

  // A shot stays open while the shooter is still the last to have touched the ball. The first
  // other toucher, or a stop in play, settles it, and clearing `shooter_` keeps it from being
  // counted twice.
  if (shooter_ && (shooter_ != toucher || !game_->isPlaying())) {
    parried_ = byKeeper && game_->isPlaying();
    saves += parried_ ? 1 : 0;
    shooter_ = nullptr;
  }
  // Takes back a save when the ball goes in with the keeper still the last toucher: `saves` goes
  // from 0 to 1 at the parry and back to 0 at the goal. The next line then clears `parried_`, so
  // this happens once.
  if (parried_ && game_->isGoalScored) --saves;
  if (game_->isGoalScored || !game_->isPlaying() || !byKeeper) parried_ = false;
}

void Observer::checkProgress() {
  const Ball& ball = *game_->ball;
  const bool playing = game_->isPlaying();
  // These two come before the early return because they must also count while play is stopped. The
  // two after it keep their streaks unchanged during a stop.
  limit(stopped_, !playing && !game_->awaitsUser(), kLongestStopSeconds, "play is stopped");
  limit(keeperHolds_, ball.owner && !ball.carrier(), kLongestHoldSeconds, "a keeper holds the ball");
  if (!playing) return;
  limit(ballOut_, !isWithin(ball.position(), pitch::kBallRadius), kLongestLostBallSeconds, "the ball is out");
  limit(ballForgotten_, !ball.owner && glm::length(ball.body().velocity()) < kStillSpeed, kLongestLostBallSeconds,
        "the ball lies still");
}

void Observer::checkPlace(const Object& object) {
  const Vec3 place = object.position();
  for (const float coordinate : {place.x, place.y, place.z})
    hash = (hash ^ std::bit_cast<uint32_t>(coordinate)) * kHashPrime;
  // Written so that it fails for what is not a number.
  const bool sound = isWithin(place, pitch::kSurround + kGive) && place.y > -pitch::kBallRadius;
  // The flag is shared by all objects and is not reset, so only the first misplaced one is
  // reported.
  if (!sound && !std::exchange(lostPlace_, true)) {
    report(fmt::format("{} is at {}, {}, {}", object.name(), place.x, place.y, place.z));
  }
}

void Observer::limit(Streak& streak, bool holds, int seconds, std::string_view what) {
  streak.ticks = holds ? streak.ticks + 1 : 0;
  // Equality, not "at least", gives one report per streak, however long it goes on. A break resets
  // the count, after which the same condition can be reported again.
  if (streak.ticks == seconds * clock::kTicksPerSecond) report(fmt::format("{} for {} s", what, seconds));
}

void Observer::report(std::string_view what) {
  stalls.push_back(fmt::format("minute {}, {}: {}", CoreGame::gameTime, nameOf(game_->GetState()), what));
}

std::string_view nameOf(Director::InGameState state) {
  constexpr std::string_view kNames[]{
      "CAMERA_SHOW",   "PLAYING",           "TRAINING",    "TRAINING_FINISH",  "PREPARE_TO_KICK_OFF",
      "KICK_OFF",      "PRE_GOAL",          "GOAL",        "CORNER",           "CORNER_CHASING",
      "CORNER_DOING",  "CORNER_DOING_2",    "CORNER_DONE", "GOAL_KICK",        "GOAL_KICK_RUNNING",
      "BREAK_TIME",    "GOAL_KICK_KICKING", "THROW_IN",    "THROW_IN_CHASING", "THROW_IN_DOING",
      "THROW_IN_DONE", "START_TIME",        "GAME_OVER"};
  // The state's integer value is the index, so the names must follow the enum's order without
  // gaps.
  return kNames[static_cast<int>(state)];
}

std::string_view nameOf(GoalKeeper::GoalKeeper_State state) {
  constexpr std::string_view kNames[]{"RESTING",        "GO_ORIGIN_GOALKEEPER", "STOLE_BALL",  "MOVE_TO_BALL",
                                      "GET_BALL",       "GET_BALL_DOWN",        "GET_BALL_UP", "UP_WITH_BALL",
                                      "PASS_HAND",      "SAQUE_PUERTA",         "JUMP_LEFT",   "JUMP_RIGHT",
                                      "JUMP_LEFT_RASO", "JUMP_RIGHT_RASO",      "GOAL_KICK"};
  return kNames[static_cast<int>(state)];
}

}  // namespace dunmarra::playtest
