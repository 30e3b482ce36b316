/*
 * Plays short scenes on a nearly empty pitch to pin down how players, keepers and the ball behave.
 * A test brings on the athletes it needs, feeds keys, stick or button taps, lets ticks pass and
 * then reads the state, owner and velocity that result. Positions are in pitch coordinates, where
 * the computer's keeper stands at the negative z end and kForward points from him up the field.
 * The last tests leave these scenes behind and run open play and whole matches with bots.
 */
#include "match/legacy/player_tools.h"
#include "match/play/actors/clips.h"
#include "match/play/actors/goal_keeper_jumper.h"
#include "match/play/match_fixture.h"
#include "match/ui/hud/hud_button_listener.h"
#include "platform/audio/audio.h"
#include "playtest/match/matches.h"
#include "support/allocations.h"

namespace dunmarra {
namespace {

using input::Key;
using namespace pitch;

class OnThePitch : public MatchFixture {
 protected:
  // Tests that call load() again must also call clearPitch() again, since loading brings back the
  // full match.
  void SetUp() override {
    load();
    clearPitch();
  }

  // True as soon as nobody owns the ball, so a test can read its velocity right after a kick,
  // before drag or a bounce has changed it much.
  testing::AssertionResult ballLeaves(float seconds = 1) {
    return within(seconds, [&] { return !ball->owner; });
  }

  testing::AssertionResult keeperReaches(KeeperState state, float seconds) {
    return within(seconds, [&] { return keeper().state == state; });
  }

  // This is the computer's keeper. Tests about the user's keeper have to go through
  // game->goalKeeperOwn.
  GoalKeeper& keeper() const { return *game->goalKeeperOpponent; }
};

// The user's player

TEST_F(OnThePitch, TheStickMovesHimAsTheCameraSeesItWithTheBallAtHisBoot) {
  const Player& player = giveUserBall({10, 0, 0});
  input::feed::controllerStick({0, 1});
  test::wait(1.5F);
  // He turns to whichever side the stick lies on, so he weaves a little about its line.
  for (int tick = 0; tick < 4; ++tick) {
    test::tick();
    // Up on the stick is -kRight in the world, and left, further down, is towards negative z. The
    // stick is read relative to the camera, not to the axes of the pitch.
    EXPECT_LT(angleBetween(player.object().forward(), -kRight), 3);
  }
  EXPECT_LT(glm::distance(ball->position(), player.ballNode()), 0.2F);

  input::feed::controllerStick({-1, 0});
  test::wait(1);
  const Vec3 before = player.position();
  test::wait(1);
  // He has run for exactly one second, so the distance covered equals his speed.
  EXPECT_NEAR(before.z - player.position().z, player.playerAttackSpeed, 0.3F);
}

TEST_F(OnThePitch, ControlGoesToTheNearestPlayerAtMostTwiceASecond) {
  const Player& far = bringOn(Side::User, 1, {0, 0, 20});
  const Player& near = bringOn(Side::User, 2, {0, 0, -10});
  ASSERT_TRUE(within(0.6F, [&] { return ball->inputPlayer == &near; }));
  ball->placeAt({0, kBallRadius, 16});
  // The wait above ends on the switch to the near player, so the half second starts about here.
  // The ball now lies 4 units from where the far player was put and 26 from the near one, yet
  // control stays put at 0.4 s and has moved by 0.6 s.
  test::wait(0.4F);
  EXPECT_EQ(near.state, PlayerState::CONTROLLING);
  test::wait(0.2F);
  EXPECT_EQ(far.state, PlayerState::CONTROLLING);
  EXPECT_EQ(near.state, PlayerState::MOVE_AUTOMATIC);
}

TEST_F(OnThePitch, APassGoesToWhoeverIsMostNearlyAheadAndHeComesToMeetIt) {
  giveUserBall({0, 0, 10});
  bringOn(Side::User, 1, {3, 0, 5});
  // Seen from the ball at z = 10, the first mate is 3 across and 5 ahead, about 31 degrees off the
  // line. This one is 2 across and 22 ahead, about 5 degrees off. He gets the pass although he is
  // much farther away, so angle counts before distance.
  const Player& ahead = bringOn(Side::User, 2, {-2, 0, -12});
  playtest::pressKey(Key::Z);
  ASSERT_TRUE(ballLeaves());
  EXPECT_EQ(ball->inputPlayer, &ahead);
  EXPECT_NEAR(ballSpeed(), 20, 0.1F);
  EXPECT_TRUE(within(2, [&] { return ahead.ownsBall(); }));
  // He started at z = -12, so he has come at least two units towards the ball instead of waiting
  // for it.
  EXPECT_GT(ahead.position().z, -10);
}

TEST_F(MatchFixture, APassButtonThatIsHeldFromTheKickOffPassesAgainWhenTheControlMovesOn) {
  playtest::hold("pass");
  ASSERT_TRUE(reaches(GameState::PLAYING, 1));
  EXPECT_TRUE(ball->bPassButton);
  // The button is pressed once and not released in between. The first pass is the kick-off, and
  // the second has to come from the button still being down when the next player gets the ball.
  EXPECT_TRUE(within(2, [&] { return GameStatsScript::ownTeamPasses == 2; }));
  playtest::release("pass");
}

TEST_F(OnThePitch, AShotIsAsHardAsItWasChargedByKeyOrButton) {
  const struct {
    bool byKey;
    // A tap on the key gives 15, and 0.39 s of holding adds about 8. Two seconds give no more than
    // 33, which is the ceiling, and the button on the screen has reached it after 0.6 s.
    float seconds, speed;
  } cases[]{{true, 0, 15}, {true, 0.39F, 23}, {true, 2, 33}, {false, 0.6F, 33}};
  for (const auto& each : cases) {
    giveUserBall({0, 0, 30});
    each.byKey ? input::feed::keyDown(Key::X) : playtest::hold("kick");
    test::wait(each.seconds);
    each.byKey ? input::feed::keyUp(Key::X) : playtest::release("kick");
    ASSERT_TRUE(ballLeaves());
    EXPECT_NEAR(ballSpeed(), each.speed, 1.1F) << each.seconds;
    test::wait(0.6F);
  }
  // The match is not loaded again between the cases, so the count adds up to one attack for each
  // of the four shots.
  EXPECT_EQ(GameStatsScript::ownTeamAttacks, 4);
}

TEST_F(OnThePitch, WithNoGoalYetEverySecondShotIsAimedForHim) {
  // The match is loaded once for all three rounds, because the alternation depends on the shots
  // taken before. The first goes where he faces, the second at the goal, the third where he faces
  // again.
  for (const bool aimed : {false, true, false}) {
    giveUserBall({10, 0, 20}, kRight);
    playtest::pressKey(Key::X);
    ASSERT_TRUE(ballLeaves());
    // The aimed line runs from (10, 0, 20) to the middle of the goal at (0, 0, -kHalfLength). An
    // unaimed shot may stray about five degrees from his facing, an aimed one hardly at all.
    // Height is left out of the comparison.
    const Vec3 expected = aimed ? Vec3{-10, 0, -20 - kHalfLength} : kRight;
    EXPECT_LT(angleBetween(withY(ball->body().velocity(), 0), expected), aimed ? 0.5F : 5.1F);
    test::wait(0.5F);
  }
}

TEST_F(OnThePitch, ASlidePokesTheBallAway) {
  Player& player = bringOn(Side::User, 0, {0, 0, 1.8F});
  ASSERT_TRUE(within(1, [&] { return player.state == PlayerState::CONTROLLING; }));
  // The ball leaves along the line of the slide, so he has to face it squarely for the velocity
  // below to be almost purely along z.
  player.face(ball->position());
  test::wait(0.5F);
  playtest::pressKey(Key::Z);
  EXPECT_EQ(player.state, PlayerState::TACKLE);
  // On contact the ball is his for a moment and is then knocked loose. The two waits must come in
  // this order, since the ball has no owner before the slide either.
  ASSERT_TRUE(within(0.3F, [&] { return player.ownsBall(); }));
  ASSERT_TRUE(ballLeaves(0.3F));
  EXPECT_NEAR(ball->body().velocity().z, -6, 0.3F);
  EXPECT_GT(ball->body().velocity().y, 4);
}

TEST_F(OnThePitch, KeyQPassesOrSlidesAsItComesUp) {
  Player& player = giveUserBall({0, 0, 10});
  input::feed::keyDown(Key::Q);
  test::wait(0.3F);
  EXPECT_TRUE(player.ownsBall());
  // Pressing the key does nothing yet. What it means is settled on release: a pass if he has the
  // ball, a slide if he does not.
  EXPECT_FALSE(ball->bPassButton);
  input::feed::keyUp(Key::Q);
  test::tick();
  EXPECT_TRUE(ball->bPassButton);
  EXPECT_EQ(player.state, PlayerState::PASSING);
  ASSERT_TRUE(ballLeaves());
  test::tick();
  // The flag lasts only briefly. If it stayed up, it would act as a held pass button and pass
  // again at the next touch.
  EXPECT_FALSE(ball->bPassButton);

  // The passing state has to run out first; the key can start a slide once he is back under
  // control.
  ASSERT_TRUE(within(2, [&] { return player.state == PlayerState::CONTROLLING; }));
  ASSERT_FALSE(player.ownsBall());
  playtest::pressKey(Key::Q);
  EXPECT_EQ(player.state, PlayerState::TACKLE);
}

TEST_F(OnThePitch, APowerRunCannotBeStoppedAndEndsInAFullShot) {
  const Player& player = giveUserBall({0, 0, 20});
  // The opponent stands on the straight line from the runner to the goal, so the run has to go
  // through him without losing the ball.
  bringOn(Side::Computer, 0, {0, 0, 0});
  scene::find<HudButtonListener>()->powerCounter = 0;
  playtest::tap("power");
  ASSERT_TRUE(within(4, [&] { return !player.ownsBall(); }));
  EXPECT_TRUE(player.animation().isPlaying(clip::kPowerShoot));
  // The run ends by itself about 16 units from the goal, and the shot leaves with the same 33 as a
  // fully charged kick.
  EXPECT_NEAR(player.distanceTo(player.goalPosition->position()), 16, 1);
  EXPECT_NEAR(ballSpeed(), 33, 0.1F);
  EXPECT_FALSE(ball->bShootButton);
}

TEST_F(OnThePitch, APowerRunThatIsCutShortStillEndsInAPowerShot) {
  const struct {
    const char* what;
    std::function<void()> during;
    bool kickHeldAfter;
  } cases[]{
      // The run has been holding the kick button down, and the shot does not let go of it.
      {"by the kick key", [] { playtest::pressKey(Key::X); }, true},
      {"by a pause",
       [] {
         playtest::pressKey(Key::Escape);
         playtest::tap("ResumeButtonClicked");
       },
       false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // Each case needs a fresh match, as the kick flag and the power button checked at the end
    // could otherwise be left from the case before.
    load();
    clearPitch();
    const Player& player = giveUserBall({0, 0, 30});
    auto& hud = *scene::find<HudButtonListener>();
    hud.powerCounter = 0;
    hud.powerButtonPressed();
    test::wait(0.2F);
    each.during();
    EXPECT_TRUE(within(3, [&] { return player.animation().isPlaying(clip::kPowerShoot); }));
    EXPECT_TRUE(ballLeaves());
    test::tick(2);
    EXPECT_EQ(ball->bShootButton, each.kickHeldAfter);
    EXPECT_FALSE(hud.isPowerButtonPressed);
  }
}

// Both sides

TEST_F(OnThePitch, APlayerTakesALowBallSquareEvenOneThatIsSetDownForARestart) {
  const Player& player = bringOn(Side::User, 0, {0, 0, 10});
  ball->setHeld(true);
  // The tilt shows that taking the ball also squares it. Without a turn to begin with, the check
  // on its forward direction would pass even if nothing were reset.
  ball->object().setRotation(angleAxis(40, kRight));
  ball->placeAt(player.position() + Vec3{0, kBallRadius, -0.5F});
  ASSERT_TRUE(within(0.5F, [&] { return player.ownsBall(); }));
  EXPECT_LT(angleBetween(ball->object().forward(), kForward), 0.01F);
}

// A throw-in sets the ball down at the height of the pitch itself, where nothing would lift a held ball again.
TEST_F(OnThePitch, AHeldBallInTheGrassComesBackOnToIt) {
  ball->setHeld(true);
  // At y = 0 the centre of the ball is level with the grass and its lower half is below it. One
  // tick has to raise it by a full radius.
  ball->placeAt({0, 0, 20});
  test::tick();
  EXPECT_NEAR(ball->position().y, kBallRadius, 0.01F);
}

TEST_F(OnThePitch, ACelebrationThatIsDancedOnTheMoveTakesHimForwardWhoeverChoseIt) {
  for (const auto& [celebration, walks] : {std::pair{clip::kCelebrations[0], true}, {clip::kCelebrations[3], false}}) {
    Player& player = *game->players[3];
    // The clip is started by hand in a state that has nothing to do with a goal, so the movement
    // must follow from the clip being played. The first clip carries him 0.5 units in 0.5 s, the
    // other leaves him on the spot.
    player.state = PlayerState::CORNER_KICK;
    player.celebCompleted = false;
    player.animation().play(celebration);
    const Vec3 before = player.position();
    test::wait(0.5F);
    EXPECT_NEAR(glm::distance(player.position(), before), walks ? 0.5F : 0, 0.02F) << celebration;
  }
}

TEST_F(OnThePitch, PlayersAndKeepersStillChooseWhileTheGameIsPaused) {
  Player& receiver = *game->players[3];
  receiver.state = PlayerState::PICK_BALL;
  keeper().state = KeeperState::RESTING;
  ball->placeAt(keeper().position() + kForward * 4.0F);
  // With the time scale at zero no game time passes in these ticks, yet both still leave the state
  // they were put in. Decisions therefore must not wait on scaled time.
  clock::setTimeScale(0);
  test::tick(2);
  EXPECT_EQ(receiver.state, PlayerState::MOVE_AUTOMATIC);
  EXPECT_EQ(keeper().state, KeeperState::STOLE_BALL);
  clock::setTimeScale(1);
}

// The computer

TEST_F(OnThePitch, OnlyTheNearestOpponentPressesAndHeWaitsGoalSideOfTheCarrierForThreeSeconds) {
  // With the ball on the far side of the carrier, and the presser on a whole unit one step goal-side of him.
  const Player& carrier = giveUserBall({0, 0, 0}, kForward);
  Player& presser = bringOn(Side::Computer, 0, {0, 0, -1}, kForward);
  // He starts out looking the wrong way, so the check on his forward direction proves that he
  // turns to the carrier while standing still.
  presser.face(carrier.position() - kRight);
  const Player& other = bringOn(Side::Computer, 1, {15, 0, -15});
  test::wait(0.7F);
  EXPECT_EQ(presser.state, PlayerState::STOLE_BALL);
  EXPECT_EQ(other.state, PlayerState::MOVE_AUTOMATIC);
  // An exact comparison: he must not creep at all while he waits. The other opponent, some 21
  // units away, keeps to his automatic movement.
  EXPECT_EQ(presser.position(), Vec3(0, 0, -1));
  EXPECT_LT(angleBetween(presser.object().forward(), kForward), 1);
  EXPECT_TRUE(presser.animation().isPlaying(clip::kStand));

  test::wait(2.1F);
  // By now 0.7 + 2.1 = 2.8 s have passed and he is still waiting. The next line gives him until
  // 3.3 s to set off, which brackets the three seconds.
  EXPECT_EQ(presser.currentAcceleration, 0);
  EXPECT_TRUE(within(0.5F, [&] { return presser.currentAcceleration > 0; }));
}

TEST_F(OnThePitch, AnOpponentWhoIsThroughRunsAtTheGoalAndShoots) {
  const Player& striker = bringOn(Side::Computer, 0, {-6, 0, 18}, kForward);
  ball->placeAt({-6, kBallRadius, 20});
  ASSERT_TRUE(within(2, [&] { return striker.ownsBall(); }));
  ASSERT_TRUE(ballLeaves(5));
  EXPECT_EQ(GameStatsScript::otherTeamAttacks, 1);
  const Vec3 toGoal = striker.goalPosition->position() - striker.position();
  // The shot may come from anywhere between 9.8 and 18.2 units out, as the exact moment is left
  // open.
  EXPECT_NEAR(glm::length(toGoal), 14, 4.2F);
  EXPECT_LT(angleBetween(withY(ball->body().velocity(), 0), toGoal), 7);
}

// The keepers

TEST_F(OnThePitch, AKeeperCatchesAtAnyHeightCarriesTheBallHomeAndThrowsItToATeamMate) {
  for (const float height : {0.15F, 0.9F, 1.9F}) {
    SCOPED_TRACE(height);
    clearPitch();
    const Player& mate = bringOn(Side::Computer, 0, {8, 0, -22});
    // So far out that his catch is long over before he is home.
    keeper().placeAt(keeper().initial_Position + kForward * 9.0F);
    keeper().state = KeeperState::RESTING;
    // From 0.8 units away at a speed of 5 the ball reaches him in 0.16 s, well inside the 0.3 s
    // allowed. Of the three heights only 1.9 lies above 1.3 and asks for the high catch.
    kick(keeper().position() + Vec3{0, height, 0.8F}, {0, 0, -5}, user());
    ASSERT_TRUE(keeperReaches(height > 1.3F ? KeeperState::GET_BALL_UP : KeeperState::GET_BALL, 0.3F));
    ASSERT_TRUE(keeperReaches(KeeperState::PASS_HAND, 5));
    EXPECT_LT(keeper().distanceTo(keeper().initial_Position), 1.6F);
    // The ball flies from the release on, but is his until the throw is over.
    ASSERT_TRUE(within(2, [&] { return !ball->isHeld(); }));
    test::tick();
    EXPECT_EQ(ball->owner, &keeper());

    ASSERT_TRUE(within(3, [&] { return ball->carrier(); }));
    EXPECT_TRUE(mate.ownsBall());
    EXPECT_LT(mate.distanceTo(ball->position()), 1);
    // The flag belongs to the class and not to one keeper, so every throw has to end with it down
    // again.
    EXPECT_FALSE(GoalKeeper::keeperThrow);
    test::wait(0.5F);
  }
}

// Also while the other keeper walks home, which makes the ball dynamic in each of his frames, whichever of the two
// keepers has his frame first.
TEST_F(OnThePitch, NobodyTakesTheBallOutOfAKeepersHands) {
  for (const bool userKeeper : {false, true}) {
    for (const bool otherWalksHome : {false, true}) {
      SCOPED_TRACE(testing::Message() << "user's keeper " << userKeeper << ", the other walks " << otherWalksHome);
      load();
      clearPitch();
      GoalKeeper& holder = userKeeper ? *game->goalKeeperOwn : *game->goalKeeperOpponent;
      GoalKeeper& other = userKeeper ? *game->goalKeeperOpponent : *game->goalKeeperOwn;
      // The user's keeper stands at the positive z end, so for him the field lies towards negative
      // z.
      const Vec3 toField = userKeeper ? -kForward : kForward;
      // Called before every tick, this puts him 6 units from home again, so he never arrives and
      // stays in the walking state for the whole hold.
      const auto walkOtherHome = [&] {
        if (!otherWalksHome) return;
        other.state = KeeperState::GO_ORIGIN_GOALKEEPER;
        other.placeAt(other.initial_Position + Vec3{6, 0, 0});
      };
      kick(holder.position() + Vec3{0, 0.15F, 0} + toField * 0.8F, toField * -5.0F, userKeeper ? computer() : user());
      ASSERT_TRUE(within(0.3F, [&] { return holder.state == KeeperState::GET_BALL; }));
      // Until his throw lets go of it.
      for (int ticks = 0; holder.state != KeeperState::PASS_HAND || ball->owner; ++ticks) {
        ASSERT_EQ(game->lastTouched, &holder) << ticks;
        ASSERT_EQ(ball->owner, &holder) << ticks;
        ASSERT_LT(ticks, 600);
        walkOtherHome();
        // A player is put within reach of the ball again in every frame, so any single frame that
        // left it free to take would show.
        user().placeAt(ball->position() + toField * 0.4F);
        test::tick();
      }
      test::tick();
      EXPECT_GT(glm::length(ball->body().velocity()), 5);
    }
  }
}

// In the step of his catch, before his next frame has made the ball kinematic.
TEST_F(OnThePitch, NobodyTakesTheBallInTheStepOfTheCatch) {
  keeper().state = KeeperState::GET_BALL;
  // The catch is set up by hand instead of played out, which gives exactly the moment wanted: the
  // ball is owned but still moves freely.
  keeper().startNewAnimation(keeper_move::kCatch, 1);
  ball->setHeld(false);
  ball->owner = keeper();
  ball->placeAt(keeper().position() + Vec3{0, 0.15F, 0.6F});
  user().placeAt(ball->position() + kForward * 0.3F);
  test::tick();
  EXPECT_EQ(ball->owner, &keeper());
}

TEST_F(OnThePitch, AKeeperWhoThrowsFromHisLineScoresNoOwnGoal) {
  // His home is moved along with him, so he throws from here, 0.1 units in front of the line,
  // instead of walking out first. The swing can then take the ball behind the line.
  keeper().placeAt(keeper().initial_Position = {0, 0, 0.1F - kHalfLength});
  kick(keeper().position() + Vec3{0, 0.9F, 0.8F}, {0, 0, -5}, user());
  ASSERT_TRUE(keeperReaches(KeeperState::PASS_HAND, 2));
  ASSERT_TRUE(keeperReaches(KeeperState::GO_ORIGIN_GOALKEEPER, 2));
  EXPECT_EQ(game->score_local, 0);
  EXPECT_TRUE(game->isPlaying());
}

TEST_F(OnThePitch, AKeeperComesOutForARivalButNotForATeamMate) {
  Player& mate = bringOn(Side::Computer, 0, keeper().position() + kForward * 6.0F, kForward);
  mate.state = PlayerState::CHANGE_DIRECTION;
  ball->owner = mate;
  test::wait(0.5F);
  EXPECT_EQ(keeper().state, KeeperState::RESTING);

  clearPitch();
  // The rival is 8.5 units away, farther than the team mate was at 6. Who has the ball decides,
  // not the distance alone.
  giveUserBall(keeper().position() + kForward * 8.5F);
  EXPECT_EQ(keeper().state, KeeperState::STOLE_BALL);
  EXPECT_TRUE(within(2, [&] { return keeper().ownsBall(); }));
}

TEST_F(OnThePitch, ADiveBlocksAShotAndDoesNotLiftAPause) {
  // The ball covers the 10 units in half a second and passes 1.6 to the side, too wide to catch
  // standing.
  kick(keeper().position() + Vec3{1.6F, 0.3F, 10}, {0, 1, -20}, user());
  ASSERT_TRUE(keeperReaches(KeeperState::JUMP_RIGHT_RASO, 0.5F));
  test::wait(0.7F);
  EXPECT_EQ(game->lastTouched, &keeper());
  // Touched last by him but owned by nobody: the dive knocks the ball away and does not hold it.
  EXPECT_FALSE(ball->owner);

  clock::setTimeScale(0);
  test::wait(1);
  // The pause falls into the dive or its end, and nothing in it may set the time scale back to 1.
  // The ticks run on meanwhile, so there is time for such a reset to happen.
  EXPECT_EQ(clock::timeScale(), 0);
  clock::setTimeScale(1);
  EXPECT_TRUE(keeperReaches(KeeperState::STOLE_BALL, 1));
}

TEST(KeeperDives, FollowWhereTheBallWillPass) {
  // The limits sit right beside these values. An offset of 0.4 still needs no dive while 0.41
  // does, and a height of 0.99 gives the low dive while 1 gives the high one.
  EXPECT_EQ(diveTowards({-0.4F, 0, 1}), std::nullopt);
  EXPECT_EQ(diveTowards({-0.41F, 0.99F, 1}), KeeperState::JUMP_LEFT_RASO);
  EXPECT_EQ(diveTowards({-2, 1, 1}), KeeperState::JUMP_LEFT);
  EXPECT_EQ(diveTowards({2, 1, 1}), KeeperState::JUMP_RIGHT);
}

// The ball

TEST_F(OnThePitch, BouncesAndCatchesKeepToTheSoundSwitch) {
  for (const bool soundOn : {false, true}) {
    ControllerScript::toggleSoundOnOff(soundOn);
    load();
    clearPitch();
    // Falling at 5 from half a unit up, the ball hits the ground within 0.1 s, before it has
    // covered the 1.5 units to the keeper. One kick thus sets off both the bounce and the catch.
    kick(keeper().position() + Vec3{0, 0.5F, 1.5F}, {0, -5, -5}, user());
    ASSERT_TRUE(keeperReaches(KeeperState::GET_BALL, 0.5F));
    EXPECT_EQ(ball->object().get<AudioSource>()->isPlaying(), soundOn);
    EXPECT_EQ(keeper().object().get<AudioSource>()->isPlaying(), soundOn);
  }
}

TEST_F(OnThePitch, ABallThatRestsHighUpIsNudgedAway) {
  // It has to be held, or gravity would bring it down long before the three seconds are over.
  ball->setHeld(true);
  ball->placeAt({0, 2.5F, 0});
  test::wait(2.9F);
  EXPECT_EQ(ball->position(), Vec3(0, 2.5F, 0));
  test::wait(0.2F);
  EXPECT_EQ(ball->position(), Vec3(1, 2.5F, 1));
}

TEST_F(OnThePitch, TheTuningToolsChangeAPlayersSpeedAndKeepHimOffTheBoards) {
  Player& player = bringOn(Side::User, 0, {kHalfWidth + kSurround - 1.5F, 0, 0}, kRight);
  auto& tools = player.object().add<PlayerTools>();
  player.currentAcceleration = 1;
  tools.CheckRayCollision(2);
  // He started 1.5 units inside the boards and must end more than 2.5 inside, so he has been
  // pushed back by at least one.
  EXPECT_LT(player.position().x, kHalfWidth + kSurround - 2.5F);

  const float speed = player.Speed;
  game->gameplayHud->setActive(false);
  test::tick();
  playtest::tap("increase speed");
  EXPECT_FLOAT_EQ(player.Speed, speed + 0.2F);
}

// Whole matches

TEST_F(MatchFixture, ATickOfOpenPlayAllocatesNothing) {
  playtest::pressKey(Key::Z);
  input::feed::controllerStick({0, 1});
  // Two seconds of play first, so that whatever is set up on first use is not counted.
  test::wait(2);
  int allocatingTicks = 0;
  for (int tick = 0; tick < 600; ++tick) {
    // The stick turns a full circle about every 251 ticks, so 600 ticks take him through every
    // direction more than twice.
    input::feed::controllerStick({std::sin(static_cast<float>(tick) / 40), std::cos(static_cast<float>(tick) / 40)});
    const int64_t before = test::allocationCount();
    test::tick();
    allocatingTicks += test::allocationCount() > before ? 1 : 0;
  }
  // A first kick or a dive may.
  EXPECT_LE(allocatingTicks, 6);
}

class WholeMatch : public testing::TestWithParam<playtest::MatchOptions> {};

TEST_P(WholeMatch, ReachesFullTimeWithoutAStall) {
  const playtest::MatchReport match = playtest::playMatch(GetParam());
  // Comparing with an empty list, not just its size, makes a failure print which stalls there
  // were.
  EXPECT_EQ(match.stalls, std::vector<std::string>{});
  EXPECT_EQ(CoreGame::gameTime, 90);
  EXPECT_GT(match.shotsOwn + match.shotsOther, 2);
}

// The bot's name becomes part of the test's name, so it must be unique in this list and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bots, WholeMatch,
                         testing::Values(playtest::MatchOptions{"idle", 10}, playtest::MatchOptions{"novice", 3},
                                         playtest::MatchOptions{"skilled", 8}),
                         [](const auto& each) { return each.param.bot; });

}  // namespace
}  // namespace dunmarra
