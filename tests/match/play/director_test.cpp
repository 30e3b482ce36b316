/*
 * Follows the director of a match through kick-offs, goals, half time, full time and the set
 * pieces. Most tests clear the pitch, send the ball somewhere with kick or score, and wait for the
 * game state to reach a given stage within a time limit. Who touched the ball last and which end
 * it crossed decide the restart, so tests choose both with care. In the first half the user
 * attacks the goal at negative z and defends the one at positive z; after the break this is
 * reversed.
 */
#include <gmock/gmock.h>

#include "art/footballer/kits.h"
#include "match/play/director/core_training.h"
#include "match/play/match_fixture.h"
#include "match/play/pitch/cast.h"
#include "match/play/tags.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/pictures.h"
#include "playtest/view.h"
#include "state/game_mode_manager.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using input::Key;
using namespace pitch;

class MatchDirector : public MatchFixture {
 protected:
  // Goes through the real end of the half and its menu, so the ends are changed the way they are
  // in play. An ASSERT in here leaves only this helper; the calling test carries on.
  void startSecondHalf() {
    setClock(45);
    playtest::tap("continueButtonClicked");
    ASSERT_EQ(game->GetState(), GameState::PREPARE_TO_KICK_OFF);
  }
};

TEST_F(MatchDirector, WaitsForTheUsersKickOffWithEachTeamInItsOwnHalf) {
  test::wait(5);
  // Five seconds change nothing: the user's kick-off has no time limit. The computer's own
  // kick-off, in the next test, starts by itself.
  EXPECT_TRUE(game->awaitsUser());
  EXPECT_TRUE(playtest::showsText("00:00"));
  EXPECT_EQ(prefs::getInt("MatchesPlayed"), 1);
  // The limit of -0.5 leaves room for the man at the ball to stand slightly over the halfway line.
  for (const auto& player : game->players) EXPECT_GT(player->position().z, -0.5F);
  for (const auto& opponent : game->opponents) EXPECT_LT(opponent->position().z, 0);

  playtest::pressKey(Key::Z);
  EXPECT_TRUE(within(2, [&] { return game->players[0]->ownsBall(); }));
  EXPECT_TRUE(game->isPlaying());
  EXPECT_EQ(GameStatsScript::ownTeamPasses, 1);
}

TEST_F(MatchDirector, AGoalCountsOnceStaysInTheNetAndGivesTheOtherSideTheKickOff) {
  clearPitch();
  score(-1);
  ASSERT_TRUE(reaches(GameState::GOAL, 1));
  EXPECT_TRUE(game->goalHud->active());
  EXPECT_EQ(user().state, PlayerState::VICTORY_RUN);
  EXPECT_EQ(computer().state, PlayerState::SAD);
  test::wait(1);
  // The middle of the goal's depth, give or take half of it: anywhere between the line and the
  // back of the net.
  EXPECT_NEAR(ball->position().z, -kHalfLength - kGoalDepth / 2, kGoalDepth / 2);

  // A second ball goes in during the celebration. It must neither raise the score nor start the
  // celebration again.
  ball->placeAt({0, 1, 0});
  test::tick();
  score(-1);
  test::wait(5.4F);
  // About 6.4 s after the goal the celebration still runs, and it ends before 6.8 s.
  EXPECT_EQ(game->GetState(), GameState::GOAL);
  ASSERT_TRUE(reaches(GameState::PREPARE_TO_KICK_OFF, 0.4F));
  test::wait(2.8F);
  EXPECT_EQ(game->score_local, 1);
  EXPECT_FALSE(game->goalHud->active());
  EXPECT_TRUE(ball->ownedBy(tags::kOpponentPlayer));
  // The computer kicks off by itself, between 2.8 and 3.2 s after the teams have lined up.
  EXPECT_TRUE(reaches(GameState::PLAYING, 0.4F));
}

TEST_F(MatchDirector, ASkippedCelebrationShortensTheNext) {
  clearPitch();
  score(1);
  ASSERT_TRUE(reaches(GameState::GOAL));
  test::wait(2);
  game->skipCelebration();
  test::tick();
  EXPECT_TRUE(game->awaitsUser());

  clearPitch();
  test::tick();
  score(1);
  ASSERT_TRUE(reaches(GameState::GOAL));
  test::wait(4.5F);
  // This celebration is over between 4.5 and 4.8 s, against more than 6.4 s for one that follows
  // no skip.
  EXPECT_EQ(game->GetState(), GameState::GOAL);
  EXPECT_TRUE(reaches(GameState::PREPARE_TO_KICK_OFF, 0.3F));
  EXPECT_EQ(game->score_visiting, 2);
}

TEST_F(MatchDirector, ShotsAtFullPowerAreStoppedByThePostAndTheNet) {
  clearPitch();
  game->goalKeeperOpponent->object().setActive(false);
  // The x lies on the centre line of the post, so the ball meets it head on. At a speed of 33 it
  // covers the 6 units in under 0.2 s, and a positive velocity afterwards means that it has come
  // back out.
  kick({kGoalHalfWidth + kPostRadius, 1, 6 - kHalfLength}, {0, 0, -33}, user());
  test::wait(0.4F);
  EXPECT_GT(ball->body().velocity().z, 5);

  kick({0, 1.5F, 6 - kHalfLength}, {0, 2, -33}, user());
  for (int tick = 0; tick < 90; ++tick) {
    test::tick();
    // Checked in every tick, as a ball that slips through the net and is put back later would pass
    // a check at the end.
    ASSERT_GT(ball->position().z, -kHalfLength - kGoalDepth - kBallRadius);
  }
  EXPECT_EQ(game->score_local, 1);
}

// The set pieces push the ball for one step with forces that were made for its weight and drag: a heavier or lighter
// ball would drop a corner at the taker's feet or carry it out over the far touch line.
TEST_F(MatchDirector, ACornerDropsAcrossTheBoxWhateverTheForceItIsGiven) {
  for (const float force : {4500.0F, 8000.0F}) {
    clearPitch();
    const Vec3 start{0, 0.18F, kHalfLength - 4};
    ball->placeAt(start);
    ball->body().addForce(-kForward * force + kUp * 2000.0F);
    float highest = 0;
    // The ball starts near the ground, so its height alone would end the loop at once. It must
    // first have risen above 1; after that, coming back down to the grass ends the flight.
    while (ball->position().y > kBallRadius + 0.05F || highest < 1) {
      test::tick();
      highest = std::max(highest, ball->position().y);
      ASSERT_LT(highest, 12);
    }
    const float carry = glm::length(withY(ball->position() - start, 0));
    // Both forces have to satisfy the same range, although one is nearly twice the other.
    EXPECT_GE(carry, 21) << force;
    EXPECT_LE(carry, 39) << force;
  }
}

// The back swing of his throw may reach over the line.
TEST_F(MatchDirector, ABallInAKeepersHandsIsNotOut) {
  clearPitch();
  GoalKeeper& keeper = *game->goalKeeperOwn;
  // The spot is a full unit behind the line and wide of the goal, where a loose ball would be out.
  keeper.placeAt({10, 0, kHalfLength + 1});
  ball->placeAt({10, 1, kHalfLength + 1});
  ball->setHeld(true);
  ball->owner = game->lastTouched = keeper;
  test::wait(0.5F);
  EXPECT_TRUE(game->isPlaying());
}

// The keeper walking home at the other end makes the ball dynamic in each of his frames.
TEST_F(MatchDirector, ABallInAKeepersHandsIsNotOutWhileTheOtherKeeperWalksHome) {
  for (const float end : {-1.0F, 1.0F}) {
    SCOPED_TRACE(end);
    load();
    clearPitch();
    GoalKeeper& keeper = end > 0 ? *game->goalKeeperOwn : *game->goalKeeperOpponent;
    GoalKeeper& other = end > 0 ? *game->goalKeeperOpponent : *game->goalKeeperOwn;
    keeper.placeAt({10, 0, end * (kHalfLength + 1)});
    keeper.state = KeeperState::GET_BALL;
    // The long catch keeps him holding the ball through all 30 ticks, so that he does not throw it
    // in the middle of the test.
    keeper.startNewAnimation(keeper_move::kCatch, 3);
    ball->placeAt({10, 1, end * (kHalfLength + 1)});
    ball->owner = game->lastTouched = keeper;
    for (int tick = 0; tick < 30; ++tick) {
      // Set again in each tick, or he would get home and stop walking before the loop is over.
      other.state = KeeperState::GO_ORIGIN_GOALKEEPER;
      other.placeAt(other.initial_Position + Vec3{6, 0, 0});
      test::tick();
    }
    EXPECT_TRUE(game->isPlaying());
  }
}

TEST_F(MatchDirector, ADeadBallScoresNoGoal) {
  clearPitch();
  kick({10, 0.2F, 1 - kHalfLength}, {0, 0, -20}, user());
  // A ball over the goal line goes through this state first, whatever follows. Here the user
  // touched it last at the computer's end, so it turns into a goal kick.
  ASSERT_TRUE(reaches(GameState::CORNER, 1));
  score(-1);
  EXPECT_TRUE(reaches(GameState::GOAL_KICK_RUNNING));
  EXPECT_EQ(game->score_local, 0);
}

TEST_F(MatchDirector, TheClockRunsOnlyInPlayAndAHalfLasts45Seconds) {
  clearPitch();
  test::wait(7.51F);
  // One second of play is one minute on the clock, so 7.51 s read as 07:30 and a little. The last
  // digit is left out because it depends on the exact tick.
  EXPECT_EQ(game->scorerTime->label->text().substr(0, 4), "07:3");
  kick({kHalfWidth, 0.2F, 0}, {20, 0, 0}, computer());
  test::wait(10);
  // Ten seconds of a dead ball have added nothing.
  EXPECT_EQ(CoreGame::gameTime, 7);

  ball->setHeld(false);
  clearPitch();
  // The clock goes on from about 7.5, so 37 s take it to about 44.5. That is just short of the
  // break, which must then come within a second.
  test::wait(37);
  EXPECT_TRUE(game->isPlaying());
  ASSERT_TRUE(reaches(GameState::BREAK_TIME, 1));
  EXPECT_EQ(CoreGame::gameTime, 45);
  EXPECT_TRUE(within(2.1F, [] { return scene::isOpen(templates::kSummaryMenu); }));
}

TEST_F(MatchDirector, AGoalInTheLastMomentCountsButIsNotCelebrated) {
  clearPitch();
  // The shot is still on its way or only just in when the clock reaches 45, so goal and break fall
  // together. The goal goes into the statistics, but the break wins over the celebration.
  setClock(44.8F);
  score(-1);
  test::wait(1.5F);
  EXPECT_EQ(game->GetState(), GameState::BREAK_TIME);
  EXPECT_FALSE(game->goalHud->activeSelf());
  test::wait(10);
  EXPECT_EQ(game->GetState(), GameState::BREAK_TIME);
  EXPECT_EQ(GameStatsScript::ownTeamGoals, 1);
}

TEST_F(MatchDirector, EverythingChangesEndsAtHalfTime) {
  const Vec3 home = game->goalKeeperOwn->initial_Position;
  const Vec3 zone = user().initialPosition;
  clearPitch();
  // He is away from his home when the half ends, which shows that the home itself is mirrored and
  // not the place where he happens to be.
  game->goalKeeperOwn->placeAt({5, 0, 30});
  startSecondHalf();

  EXPECT_EQ(game->goalKeeperOwn->initial_Position, Vec3(home.x, home.y, -home.z));
  // For a player both x and z change sign, so he keeps his side of the field as seen from his own
  // goal. A keeper's home, above, only changes z.
  EXPECT_EQ(user().initialPosition, -zone);
  EXPECT_GT(user().goalPosition->position().z, 0);
  EXPECT_LT(user().goalPosition->forward().z, 0);
  EXPECT_GT(scene::findWithTag(tags::kOpponentGoal)->position().z, 0);
  EXPECT_TRUE(ball->ownedBy(tags::kOpponentPlayer));

  clearPitch();
  // The same kick at the negative z end now crosses the user's own line. The computer touched it
  // last, so the user's keeper takes the goal kick.
  kick({10, 0.2F, 1 - kHalfLength}, {0, 0, -20}, computer());
  ASSERT_TRUE(reaches(GameState::GOAL_KICK_KICKING));
  EXPECT_LT(game->goalKeeperOwn->distanceTo(ball->position()), 1.2F);
  EXPECT_LT(ball->position().z, 0);

  ASSERT_TRUE(reaches(GameState::PLAYING));
  score(1);
  test::wait(0.2F);
  // The goal at positive z now counts for the user.
  EXPECT_EQ(game->score_local, 1);
}

TEST_F(MatchDirector, RecordsTheResultAtFullTime) {
  using enum GameConstants::Winner;
  const struct {
    int own, other, achievements;
    GameConstants::Winner winner;
    int wins, winsToLevel, streak;
  } cases[]{
      {0, 0, 10, DRAW, 0, 5, 3}, {2, 1, 9, PLAYER, 1, 5, 3}, {1, 0, 10, PLAYER, 2, 4, 3}, {1, 4, 10, AI, 2, 4, 0}};
  prefs::setInt("ContinounsMatchedWon", 3);
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.own << "-" << each.other);
    load();
    prefs::setInt("NumberOfUnlockedAchievements", each.achievements);
    clearPitch();
    game->half = CoreGame::Half::Second;
    game->score_local = each.own;
    game->score_visiting = each.other;
    setClock(89.5F);
    ASSERT_TRUE(within(3, [] { return scene::isOpen(templates::kSummaryMenu); }));

    EXPECT_EQ(GameConstants::winner, each.winner);
    // The draw message must appear for a draw and for no other result.
    EXPECT_EQ(GameConstants::message == GameConstants::msg::draw, each.winner == DRAW);
    EXPECT_EQ(GameStatsScript::otherTeamGoals, each.other);
    // What has not been saved is gone after this.
    prefs::load();
    EXPECT_EQ(prefs::getInt("ScoreLocal"), each.own);
    EXPECT_EQ(prefs::getInt("MatchedWon"), each.wins);
    EXPECT_EQ(GameConstants::matchesNeedToUpgradeLevel, each.winsToLevel);
    EXPECT_EQ(prefs::getInt("ContinounsMatchedWon"), each.streak);
  }
}

TEST_F(MatchDirector, TheCareerMapsLevelChoosesThePitchAndTheOpponentsShirt) {
  GameModeManager::mode = GameModeManager::GameMode::MAP;
  const int ownShirt = GameConstants::loadPlayerShirt();
  // The question mark stands for a ground that is not checked. That row uses the user's own shirt
  // number as the level, to force a clash of shirts.
  for (const auto& [level, ground] : {std::pair{12, '4'}, {9, '3'}, {5, '1'}, {2, '2'}, {ownShirt, '?'}}) {
    SCOPED_TRACE(level);
    // Both have to be set before the scene is loaded, as the ground and the shirt are read from it
    // right afterwards.
    GameConstants::MapLevelNo = ControllerScript::team2 = level;
    test::loadScene(scenes::kFootballMatch);
    game = playtest::findMatch();
    if (ground != '?') {
      EXPECT_EQ(game->groundTexture->texture->path().back(), ground);
    }
    const std::string& shirt = art::opponentKit().shirt->texture->path();
    // The level's own shirt, or any other than the user's.
    EXPECT_EQ(shirt == art::shirtTexture(level)->path(), level != ownShirt) << shirt;
    EXPECT_NE(shirt, art::shirtTexture(ownShirt)->path());
  }
}

// Set pieces

TEST_F(MatchDirector, TheLastTouchDecidesWhoRestartsAndHow) {
  const struct {
    const char* what;
    Vec3 from, velocity;
    // A function, so the athlete is looked up when the case is played. The lambdas name Athlete&
    // as their result because they would otherwise return a copy.
    std::function<Athlete&()> last;
    GameState restart;
    Side side;
  } cases[]{
      {"own keeper, own line",
       {10, 1, 39},
       {0, 0, 33},
       [&]() -> Athlete& { return *game->goalKeeperOwn; },
       GameState::CORNER_CHASING,
       Side::Computer},
      {"computer, its own line",
       {-10, 1, -39},
       {0, 0, -33},
       [&]() -> Athlete& { return computer(); },
       GameState::CORNER_CHASING,
       Side::User},
      {"computer, over the user's bar",
       {0, 4, 39},
       {0, 0, 33},
       [&]() -> Athlete& { return computer(); },
       GameState::GOAL_KICK_RUNNING,
       Side::User},
      {"user, just wide",
       {4.1F, 1, -39},
       {0, 0, -33},
       [&]() -> Athlete& { return user(); },
       GameState::GOAL_KICK_RUNNING,
       Side::Computer},
      {"user, touch line",
       {kHalfWidth - 1, 1, 10},
       {33, 0, 0},
       [&]() -> Athlete& { return user(); },
       GameState::THROW_IN_CHASING,
       Side::Computer},
      {"own keeper, touch line",
       {kHalfWidth - 1, 1, 30},
       {33, 0, 0},
       [&]() -> Athlete& { return *game->goalKeeperOwn; },
       GameState::THROW_IN_CHASING,
       Side::Computer},
      {"computer, touch line",
       {1 - kHalfWidth, 1, 30},
       {-33, 0, 0},
       [&]() -> Athlete& { return computer(); },
       GameState::THROW_IN_CHASING,
       Side::User},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    clearPitch();
    test::wait(2.5F);
    kick(each.from, each.velocity, each.last());
    // The stoppage lasts about two seconds: at 1.9 s the ball is dead, and by 2.2 s the restart
    // must have reached its next stage.
    test::wait(1.9F);
    ASSERT_TRUE(game->isBallDead());
    ASSERT_TRUE(reaches(each.restart, 0.3F));
    const Vec3 spot = ball->position();
    EXPECT_EQ(game->lastTouched->side(), each.side);
    EXPECT_LT(game->lastTouched->distanceTo(spot), 1);
    EXPECT_LT(glm::distance(spot, each.from), 18);

    // Corners and throw-ins of the user's side wait for him. A goal kick is taken by his keeper
    // without any key.
    const bool byUser = each.side == Side::User && each.restart != GameState::GOAL_KICK_RUNNING;
    const std::string_view caption = each.restart == GameState::CORNER_CHASING ? "CORNER" : "KICK IN";
    // The ball lies free, so the button would slide.
    EXPECT_EQ(game->passButtonHUDSprite->spriteName(), "Slide");
    if (byUser) {
      test::wait(5);
      // Five seconds without a key leave the restart waiting. One tick after the key, play still
      // has not resumed, because the kick or throw itself takes time.
      ASSERT_EQ(game->GetState(), each.restart);
      EXPECT_EQ(game->passButtonHUDLabel->key(), caption);
      playtest::pressKey(Key::Z);
      test::tick();
      EXPECT_NE(game->GetState(), GameState::PLAYING);
    }
    ASSERT_TRUE(reaches(GameState::PLAYING, 4));
    test::wait(0.2F);
    // More than four units away shortly after the restart: the ball has really left the taker.
    EXPECT_GT(glm::distance(ball->position(), spot), 4);
    // It keeps the name of the last restart that the user took.
    EXPECT_EQ(game->passButtonHUDLabel->object().active(), byUser);
    if (byUser) {
      EXPECT_EQ(game->passButtonHUDLabel->key(), caption);
    }
  }
}

// The ball is set down at the taker's boot: on the spot itself, he would kick it into his own legs and keep it.
TEST_F(MatchDirector, ACornerFromAnyOfTheFourSpotsLeavesTheTaker) {
  for (const Vec3 spot : {Vec3{-22.45F, 0, -40.4F}, {-22.45F, 0, 40.4F}, {22.45F, 0, -40.4F}, {22.45F, 0, 40.4F}}) {
    SCOPED_TRACE(fmt::format("{} {}", spot.x, spot.z));
    load();
    clearPitch();
    game->lastTouched = computer();
    ball->placeAt(spot + Vec3{0, 1, 0});
    // The event is raised directly, with the computer as the last to touch, so that each of the
    // four spots gives the user a corner whichever end it is at.
    game->ballOverGoalLine(*game->opponentEnd.cornerTrigger, spot);
    ASSERT_TRUE(reaches(GameState::CORNER_CHASING, 3));
    playtest::pressKey(Key::Z);
    ASSERT_TRUE(reaches(GameState::PLAYING, 4));
    test::wait(0.2F);
    // Despite its name this is also the man who takes a corner.
    EXPECT_FALSE(game->candidateToThrowIn->ownsBall());
    EXPECT_GT(glm::distance(ball->position(), spot), 4);
  }
}

TEST_F(MatchDirector, APauseFreezesARestartWhateverIsPressedAndItGoesOnAfterwards) {
  using enum Director::InGameState;
  const Vec3 overTouchLine{kHalfWidth + 1, 1, 10};
  const Vec3 overOwnLine{10, 1, kHalfLength + 1};
  const Vec3 overOtherLine{10, 1, -kHalfLength - 1};
  // The user touches the ball last in every case, so the computer has each restart. That is why
  // play resumes after the pause without a key being pressed.
  for (const auto& [place, moment] : {std::pair{overTouchLine, THROW_IN},
                                      {overTouchLine, THROW_IN_DOING},
                                      {overOwnLine, CORNER_CHASING},
                                      {overOwnLine, CORNER_DOING_2},
                                      {overOtherLine, GOAL_KICK_KICKING}}) {
    SCOPED_TRACE(playtest::nameOf(moment));
    load();
    clearPitch();
    test::wait(0.5F);
    // With no velocity the ball is simply set down beyond the line.
    kick(place, {0, 0, 0}, user());
    ASSERT_TRUE(reaches(moment));
    playtest::pressKey(Key::Escape);
    // A thrower's hand, where the ball is, has one more pose to take.
    test::tick();
    const Vec3 spot = ball->position();
    // The key is pressed during the pause and must not be stored up or move the restart on.
    playtest::pressKey(Key::Z);
    test::wait(5);
    EXPECT_EQ(game->GetState(), moment);
    EXPECT_EQ(ball->position(), spot);

    playtest::tap("ResumeButtonClicked");
    ASSERT_TRUE(reaches(PLAYING, 5));
    EXPECT_FALSE(ball->isHeld());
  }
}

TEST_F(MatchDirector, TheStickAimsAThrowInWithinLimits) {
  clearPitch();
  kick({kHalfWidth - 1, 1, 10}, {33, 0, 0}, computer());
  ASSERT_TRUE(reaches(GameState::THROW_IN_CHASING));
  const float yaw = game->candidateToThrowIn->object().eulerAngles().y;
  input::feed::controllerStick({1, 0});
  test::wait(3);
  const Vec3 forward = game->candidateToThrowIn->object().forward();
  EXPECT_GT(game->candidateToThrowIn->object().eulerAngles().y, yaw + 45);
  // The touch line is at positive x, so a negative x means he still faces the pitch. He has turned
  // by more than 45 degrees, but three seconds of full stick do not bring him round to face along
  // the line.
  EXPECT_LT(forward.x, -0.3F);
}

TEST_F(MatchDirector, TheRestartGoesAgainstTheLastTouchBeforeItIsTaken) {
  for (const bool touchInFreeze : {false, true}) {
    SCOPED_TRACE(touchInFreeze ? "touched during the whistle" : "nobody has touched it");
    load();
    clearPitch();
    kick({kHalfWidth - 1, 1, 10}, {33, 0, 0}, computer());
    // With no last touch on record the throw goes to the user. If the user touches the ball during
    // the whistle, it goes to the computer, so the side is settled when the freeze ends and not
    // when the ball goes out.
    game->lastTouched = nullptr;
    ASSERT_TRUE(reaches(GameState::THROW_IN));
    if (touchInFreeze) game->lastTouched = user();
    ASSERT_TRUE(reaches(GameState::THROW_IN_CHASING));
    EXPECT_EQ(game->candidateToThrowIn->isUser(), !touchInFreeze);
  }
}

TEST_F(MatchDirector, TheGoalKicksRunUpIsOneUnit) {
  clearPitch();
  kick({10, 1, 39}, {0, 0, 33}, computer());
  ASSERT_TRUE(reaches(GameState::GOAL_KICK_KICKING));
  // His z is the larger one: he stands between the ball and his own goal line, ready to kick up
  // the field.
  EXPECT_NEAR(game->goalKeeperOwn->position().z - ball->position().z, 0.9F, 0.1F);
}

// Nobody could fetch it: whoever steps over the line is sent back.
TEST_F(MatchDirector, ABallThatWentOutWhilePlayWasStoppedIsOutWhenItResumes) {
  clearPitch();
  kick({kHalfWidth - 1, 1, 10}, {33, 0, 0}, user());
  ASSERT_TRUE(reaches(GameState::THROW_IN_DOING));
  // The ball has left the thrower's hand here, but the state is still that of the throw. In this
  // gap the ball is put over the line again.
  ASSERT_TRUE(within(2, [&] { return !game->ballTransformToHand; }));
  ball->placeAt({kHalfWidth + 4, kBallRadius, 20});
  test::tick();
  ASSERT_EQ(game->GetState(), GameState::THROW_IN_DOING);
  ASSERT_TRUE(reaches(GameState::THROW_IN, 3));
  ASSERT_TRUE(reaches(GameState::THROW_IN_CHASING));
  // The user put the ball out first, so the computer threw. That throw is now the last touch, and
  // the new one goes to the user, at the place where the ball lies now.
  EXPECT_TRUE(game->candidateToThrowIn->isUser());
  EXPECT_LT(game->candidateToThrowIn->distanceTo({kHalfWidth + 4, 0, 20}), 1);
}

TEST(DirectorWiring, NamesInTheLogWhatItsSceneLacks) {
  struct Case {
    std::string_view scene;
    std::vector<std::string> warnings;
  };
  for (const auto& [name, warnings] : {
           Case{scenes::kFootballMatch, {}},
           Case{scenes::kTrainingMatch, {}},
           Case{scenes::kSmoothFollow, {"no cutScene"}},
           Case{scenes::kShootTest, {"no players tagged PlayerTeam1", "no passButtonHUDSprite"}},
       }) {
    SCOPED_TRACE(name);
    // It has to exist before the scene is loaded, since the messages come during loading.
    const test::LogCapture log;
    test::loadScene(name);
    std::vector<testing::Matcher<std::string>> named;
    for (const std::string& warning : warnings) named.push_back(testing::HasSubstr(warning));
    // The match is exact in number and order, so an extra warning fails too, and the scenes with
    // an empty list must log nothing.
    EXPECT_THAT(log.lines, testing::ElementsAreArray(named));
  }

  // A camera with nothing but the director. Both errors are expected, so the first one found must
  // not keep the second from being reported.
  scene::registerScene("Bare director", [] { buildMainCamera().add<CoreTraining>(); });
  const test::LogCapture errors(log::Level::Error);
  test::loadScene("Bare director");
  EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("no ball"), testing::HasSubstr("no center")));
}

}  // namespace
}  // namespace dunmarra
