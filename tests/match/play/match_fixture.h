#pragma once

#include <gtest/gtest.h>

#include "art/stadium/pitch.h"
#include "match/play/actors/ball.h"
#include "match/play/director/core_game.h"
#include "match/play/director/game_stats_script.h"
#include "match/play/director/scorer_time_hud.h"
#include "match/play/staging.h"
#include "platform/input/feed.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "playtest/driver.h"
#include "playtest/match/bots.h"
#include "playtest/match/observer.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"
#include "support/harness.h"

namespace dunmarra {

using GameState = Director::InGameState;
using PlayerState = Player::Player_State;
using KeeperState = GoalKeeper::GoalKeeper_State;

/// A match against team 3, waiting for the user's kick-off. He defends +z.
class MatchFixture : public testing::Test {
 protected:
  void SetUp() override { load(); }

  void load() {
    ControllerScript::team2 = 3;
    test::loadScene(scenes::kFootballMatch);
    playtest::tap("disableMe");
    game = playtest::findMatch();
    ball = game->ball;
  }

  static testing::AssertionResult within(float seconds, const std::function<bool()>& condition) {
    if (playtest::waitUntil(condition, seconds)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not so, in " << playtest::nameOf(playtest::findMatch()->GetState());
  }

  testing::AssertionResult reaches(GameState state, float seconds = 10) {
    return within(seconds, [&] { return game->GetState() == state; });
  }

  /// Starts play with the ball on the centre spot, and everybody lined up out of the way. Nobody moves or is chosen
  /// until `bringOn` lets him, but anybody may be given a set piece.
  void clearPitch() {
    test::Staging::setState(*game, GameState::PLAYING);
    game->passButtonHUDLabel->object().setActive(false);
    ball->owner = ball->inputPlayer = nullptr;
    ball->placeAt(game->center->position());
    float z = -15;
    for (const Squad* squad : {&game->players, &game->opponents}) {
      for (const Handle<Player>& player : *squad) {
        player->placeAt(player->initialPosition = {4 - pitch::kHalfWidth, 0, z += 1.5F});
        player->state = PlayerState::RESTING;
        player->forgetPass();
        player->makeUnselectable(1000);
      }
    }
  }

  Player& bringOn(Side side, int index, Vec3 place, Vec3 facing = -kForward) {
    Player& player = *(side == Side::User ? game->players : game->opponents)[index];
    player.placeAt(player.initialPosition = place);
    player.face(place + facing);
    player.makeUnselectable(0);
    return player;
  }

  /// Under the stick, with the ball at his feet.
  Player& giveUserBall(Vec3 place, Vec3 facing = -kForward) {
    Player& player = bringOn(Side::User, 0, place, facing);
    player.state = PlayerState::CONTROLLING;
    ball->owner = ball->inputPlayer = player;
    test::wait(0.6F);
    return player;
  }

  /// As if `kicker` had.
  void kick(Vec3 from, Vec3 velocity, Athlete& kicker) {
    ball->owner = nullptr;
    ball->placeAt(from);
    ball->body().setVelocity(velocity);
    game->lastTouched = ball->lastBallOwner = kicker;
  }

  /// From behind the keeper, into the goal at that end.
  void score(float end) { kick({3, 0.5F, end * (pitch::kHalfLength - 0.3F)}, {0, 0, end * 20}, user()); }

  void setClock(float minute) { game->scorerTime->timeMatch = minute * ScorerTimeHUD::kUnitsPerMinute; }
  float ballSpeed() const { return glm::length(withY(ball->body().velocity(), 0)); }
  Player& user() const { return *game->players[5]; }
  Player& computer() const { return *game->opponents[5]; }

  Handle<CoreGame> game;
  Handle<Ball> ball;
};

}  // namespace dunmarra
