/*
 * Drives the training scene from step to step with fed key presses and a ball moved by hand, and
 * checks the step reached and the stars earned. The fixture loads the scene, finds the manager and
 * the ball, and polls the step with `reaches`. The step and the power flag are static, so they
 * outlive a scene load, and the `TrainingAgain` tests set them before loading to stand for an
 * earlier visit.
 */
#include <gtest/gtest.h>

#include "match/play/training/player_training_manager.h"
#include "platform/input/feed.h"
#include "platform/scene/scene.h"
#include "playtest/driver.h"
#include "playtest/view.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/map_progress.h"
#include "state/names.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using enum PlayerTrainingManager::TutorialState;
using input::Key;

class Training : public testing::Test {
 protected:
  void SetUp() override {
    // A level other than 1, so that the tests can tell stars written to level 1 from stars written
    // to the level tried last.
    GameConstants::MapLevelNo = 5;
    test::loadScene(scenes::kTrainingMatch);
    tutorial = scene::find<PlayerTrainingManager>();
    ball = scene::find<Ball>();
    // The manager changes its step between 0.9 and 1.1 s after loading, as a test below shows, so
    // a shorter wait would start in the old step.
    test::wait(1.5F);
  }

  // Returns as soon as the step is seen. An expected failure therefore costs the whole of
  // `seconds`.
  bool reaches(PlayerTrainingManager::TutorialState state, float seconds = 4) {
    return playtest::waitUntil([&] { return tutorial->state == state; }, seconds);
  }

  static void holdKey(Key key, float seconds) {
    input::feed::keyDown(key);
    test::wait(seconds);
    input::feed::keyUp(key);
  }

  // Clears the owner but not `inputPlayer`, which `collectBall` needs to give the ball back to the
  // same player.
  void loseBall() {
    ball->owner = nullptr;
    ball->placeAt({20, 1, 30});
  }

  void collectBall() { ball->owner = ball->inputPlayer; }

  PlayerTrainingManager* tutorial = nullptr;
  Ball* ball = nullptr;
};

TEST_F(Training, IsFinishedByKeysAloneAndGoesOnWhereTheBallWasLost) {
  holdKey(Key::Left, 1.2F);
  ASSERT_TRUE(reaches(PASS));

  playtest::pressKey(Key::Z);
  loseBall();
  ASSERT_TRUE(reaches(NO_OWNER));
  collectBall();
  ASSERT_TRUE(reaches(PASS)) << "a pass that nobody took does not count";
  ball->owner->face({0, 0, -10});
  playtest::pressKey(Key::Z);
  ASSERT_TRUE(reaches(SHOOT));

  ball->owner->placeAt({10, 0, -30});
  holdKey(Key::Left, 0.4F);
  EXPECT_FALSE(tutorial->shootArrow->active()) << "he is in the area";
  playtest::pressKey(Key::X);
  ASSERT_TRUE(reaches(SHOOT_PERFORMED)) << "a miss will do";
  ASSERT_TRUE(reaches(SPRINT));
  // The ball has been free since the shot, so he is sent to collect it, and then goes on where he was.
  ASSERT_TRUE(reaches(NO_OWNER, 2));
  collectBall();
  ASSERT_TRUE(reaches(SPRINT));
  holdKey(Key::Down, 1);
  // Lets him come to rest after the run, so that C is pressed while he stands.
  test::wait(1.5F);
  playtest::pressKey(Key::C);
  EXPECT_FALSE(reaches(FINISHED, 1)) << "he stood still";
  // Up is held from before C goes down until after it is let go, so he is running for the whole
  // sprint.
  input::feed::keyDown(Key::Up);
  test::wait(1);
  holdKey(Key::C, 0.5F);
  input::feed::keyUp(Key::Up);
  ASSERT_TRUE(reaches(FINISHED));
  EXPECT_EQ(map_progress::stars(1), 3);
  EXPECT_EQ(map_progress::stars(5), 0) << "whichever level was tried last";

  loseBall();
  ASSERT_TRUE(reaches(NO_OWNER));
  collectBall();
  ASSERT_TRUE(reaches(CAMERA));
  playtest::pressKey(Key::Tab);
  playtest::pressKey(Key::Tab);
  EXPECT_TRUE(reaches(FINISHED, 1));
}

TEST_F(Training, ABallThatIsDribbledOutComesBackToTheCentreSpot) {
  Player& dribbler = *scene::find<Player>();
  dribbler.placeAt({10, 0, -36});
  dribbler.face({10, 0, -50});
  ball->owner = dribbler;
  test::wait(0.6F);
  holdKey(Key::Left, 1);
  test::wait(1);
  EXPECT_LT(glm::length(ball->position()), 1);
}

// The training has no power gauge that would switch a power run off.
TEST(TrainingAgain, DoesNotGoOnWithAPowerRunThatAMatchWasLeftIn) {
  ControllerScript::powerEnabled = true;
  test::loadScene(scenes::kTrainingMatch);
  test::wait(1.5F);
  Ball& ball = *scene::find<Ball>();
  ASSERT_TRUE(ball.inputPlayer) << "nobody is under the stick";
  const Player& trainee = *ball.inputPlayer;
  input::feed::keyDown(Key::Left);
  test::wait(2);
  input::feed::keyUp(Key::Left);
  EXPECT_EQ(PlayerTrainingManager::state, PASS);
  EXPECT_TRUE(trainee.ownsBall());
}

TEST(TrainingAgain, StartsInTheStepThatTheLastVisitEndedIn) {
  PlayerTrainingManager::state = SPRINT;
  test::loadScene(scenes::kTrainingMatch);
  // The old step still stands at 0.9 s and has given way to NO_OWNER by 1.1 s.
  test::wait(0.9F);
  EXPECT_EQ(PlayerTrainingManager::state, SPRINT);
  test::wait(0.2F);
  EXPECT_EQ(PlayerTrainingManager::state, NO_OWNER);
}

TEST_F(Training, LeavingEarlyEarnsOneStar) {
  playtest::pressKey(Key::Escape);
  test::wait(0.5F);
  EXPECT_EQ(scene::name(), scenes::kMapScene);
  EXPECT_EQ(map_progress::stars(1), 1);
  EXPECT_EQ(map_progress::stars(5), 0);
}

}  // namespace
}  // namespace dunmarra
