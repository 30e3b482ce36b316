/*
 * Plays the match scene through taps, keys and the stick, and checks what the HUD shows, which
 * static control flags it sets and where the camera stands. The `MatchHud` fixture takes the
 * kick-off with the opponents switched off; its tests then hand the ball to a player and let game
 * time pass, because the gauges, the camera and the goal celebration change with time. The
 * `CutScenes` tests load their own scenes and need no fixture.
 */
#include <gtest/gtest.h>

#include "match/play/actors/ball.h"
#include "match/play/staging.h"
#include "match/play/tags.h"
#include "match/ui/camera_script.h"
#include "match/ui/hud/hud_button_listener.h"
#include "platform/input/feed.h"
#include "platform/scene/scene.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/view.h"
#include "state/controller_script.h"
#include "state/names.h"
#include "support/harness.h"
#include "support/pictures.h"

namespace dunmarra {
namespace {

using enum Director::InGameState;
using input::Key;
using playtest::showsText;

/// A match just after the kick-off, in which no opponent is on the pitch to interfere.
class MatchHud : public testing::Test {
 protected:
  void SetUp() override {
    test::loadScene(scenes::kFootballMatch);
    playtest::tap("disableMe");
    game = scene::find<CoreGame>();
    hud = scene::find<HudButtonListener>();
    test::tick(2);
    // Done before the kick-off pass, so that nobody can take the ball while a test waits for a
    // gauge, which can be over twenty seconds.
    for (const Handle<Player>& opponent : game->opponents) opponent->object().setActive(false);
    playtest::tap("pass");
    test::wait(3);
  }

  // Hands the ball to the first of the user's players. The second's wait gives the HUD and the
  // camera time to follow before a test reads them.
  Player& giveBallAt(Vec3 place) {
    Player& player = *game->players.front();
    player.placeAt(place);
    game->ball->owner = player;
    test::wait(1);
    return player;
  }

  // The match camera sits on the game's own object, so this is the camera's place as seen from the
  // player.
  Vec3 cameraOffset(const Athlete& from) const { return game->object().position() - from.position(); }

  CoreGame* game = nullptr;
  HudButtonListener* hud = nullptr;
};

TEST_F(MatchHud, SprintNeedsARunnerAndAFullGaugeAndRunsOut) {
  giveBallAt({0, 0, 30});
  test::wait(2);
  ASSERT_EQ(hud->sprintBar->fillAmount(), 1);
  playtest::tap("sprint");
  EXPECT_LE(hud->sprintCounter, 0) << "he is standing";

  input::feed::controllerStick({-1, 0});
  test::wait(1);
  playtest::hold("sprint");
  // The gauge lasts between 3.2 and 3.5 s: the sprint is still on at the first check and has ended
  // by the second, with the button held throughout.
  test::wait(3.2F);
  EXPECT_TRUE(ControllerScript::sprintEnabled);
  test::wait(0.3F);
  EXPECT_FALSE(ControllerScript::sprintEnabled) << "although the finger is still down";

  playtest::release("sprint");
  // A new press, because the old one has already been used up. It must be refused while the gauge
  // is only partly filled.
  playtest::hold("sprint");
  EXPECT_FALSE(ControllerScript::sprintEnabled) << "the gauge is not full again";
}

TEST_F(MatchHud, PowerIsOfferedFarFromTheGoalAndIsLostWithTheBall) {
  giveBallAt({20, 0, 20});
  EXPECT_FALSE(hud->powerButton->active()) << "the gauge is not full";
  // About 4 s have passed since the kick-off tap at the check above, and about 25 s at the one
  // below; the gauge fills in between.
  test::wait(21);
  EXPECT_TRUE(hud->powerButton->active());
  giveBallAt({10.5F, 0, -38});
  EXPECT_FALSE(hud->powerButton->active()) << "too near the goal";

  // Goes back to the place where the power was offered. The gauge is still full, as only the
  // distance had hidden the button.
  giveBallAt({20, 0, 20});
  playtest::pressKey(Key::V);
  test::tick(5);
  EXPECT_TRUE(ControllerScript::powerEnabled);
  EXPECT_EQ(hud->powerSlider->value(), 0);

  game->ball->owner = nullptr;
  game->ball->placeAt({-20, 1, 0});
  test::tick(2);
  EXPECT_FALSE(ControllerScript::powerEnabled);
}

TEST_F(MatchHud, TheCameraButtonGoesRoundThreeViews) {
  const Player& carrier = giveBallAt({0, 0, 10});
  // The match opens on view 1, so three taps show 2, 3 and then 1 again.
  for (const auto& [number, offset] : {std::pair{"2", Vec3{25, 10, 0}}, {"3", {9, 6, 0}}, {"1", {28, 14, 0}}}) {
    playtest::tap("cameraButtonClicked");
    test::wait(0.5F);
    EXPECT_EQ(hud->cameraStateLabel->text(), number);
    EXPECT_LT(glm::distance(cameraOffset(carrier), offset), 0.05F) << number;
  }

  // The next match keeps the view's number, but starts on the normal view.
  playtest::tap("cameraButtonClicked");
  // The tap before leaves the number at 2. After the reload the label reads 1, yet the next tap
  // counts on from 2 and shows 3. Calling `SetUp` also renews `game` and `hud`, which pointed into
  // the scene just left.
  SetUp();
  EXPECT_EQ(hud->cameraStateLabel->text(), "1");
  const Player& next = giveBallAt({0, 0, 10});
  EXPECT_LT(glm::distance(cameraOffset(next), {28, 14, 0}), 0.05F);
  playtest::tap("cameraButtonClicked");
  test::wait(0.5F);
  EXPECT_EQ(hud->cameraStateLabel->text(), "3");
  EXPECT_LT(glm::distance(cameraOffset(next), {9, 6, 0}), 0.05F);
}

TEST_F(MatchHud, APauseOrALossOfFocusLetsGoOfHeldButtons) {
  // The first goes through the pause menu and back, the second through the app being suspended and
  // resumed.
  const std::function<void()> interruptions[]{
      [] { playtest::runLine("key Escape"), playtest::tap("ResumeButtonClicked"); },
      [] { playtest::runLine("suspend"), playtest::runLine("resume"); }};
  for (const auto& interrupt : interruptions) {
    giveBallAt({0, 0, 30});
    // Gives the second round a fresh sprint, whatever the first one used up.
    hud->sprintCounter = 0;
    input::feed::controllerStick({-1, 0});
    test::wait(1);
    playtest::hold("sprint");
    playtest::hold("kick");
    ASSERT_TRUE(ControllerScript::sprintEnabled && game->ball->bShootButton);
    interrupt();
    test::tick(2);
    // Checked before the releases below, so it is the interruption that must have let go of the
    // buttons. The releases then lift the fingers for the next round.
    EXPECT_FALSE(ControllerScript::sprintEnabled || game->ball->bShootButton);
    playtest::release("sprint");
    playtest::release("kick");
    input::feed::controllerStick({0, 0});
    test::wait(1);
  }
}

TEST_F(MatchHud, AGoalShowsTheScorersBannerAndCelebrationUntilItIsSkipped) {
  // Both goals fall in one match, so the scores add up and the order of the rows matters: 1 - 0,
  // then 1 - 1.
  for (const auto& [scorer, name, score] : {std::tuple{Side::User, "RMD", "1 - 0"}, {Side::Computer, "NPL", "1 - 1"}}) {
    // Skipping the first celebration leaves the match preparing a kick-off, so it is put back into
    // play before the next goal.
    test::Staging::setState(*game, PLAYING);
    game->awardGoal(scorer);
    test::wait(0.5F);
    // The match camera must stand still from 0.5 to 1.5 s after the goal. By 2.5 s another camera,
    // less than 2 units high, is the main one, and skipping gives the view back to the match
    // camera.
    const Vec3 place = game->object().position();
    test::wait(1);
    EXPECT_EQ(game->object().position(), place);
    test::wait(1);
    EXPECT_LT(Camera::main()->object().position().y, 2) << "the cut to the camera on the grass";
    EXPECT_TRUE(showsText("Goal!") && showsText(score));
    EXPECT_EQ(std::ranges::count(playtest::visibleTexts(), name), 2) << "in the score bar and on the banner";

    playtest::pressKey(Key::Space);
    test::tick(2);
    EXPECT_EQ(game->GetState(), PREPARE_TO_KICK_OFF);
    EXPECT_FALSE(showsText("Goal!"));
    EXPECT_EQ(&Camera::main()->object(), &game->object());
  }
}

// The pause button is in the gameplay HUD, which a goal hides until the kick-off is set up.
TEST_F(MatchHud, EscapePausesThroughEveryGoalsCelebrationAndKeepsTheGameplayHudHidden) {
  // Opens and closes the pause menu once, checking on both sides that the gameplay HUD is hidden
  // exactly while a goal is celebrated. A failed ASSERT leaves only this lambda, not the test
  // around it.
  const auto pauseAndResume = [this](bool celebrating) {
    playtest::pressKey(Key::Escape);
    test::tick(2);
    ASSERT_TRUE(scene::isOpen(templates::kPauseMenu));
    EXPECT_EQ(game->gameplayHud->activeSelf(), !celebrating);
    test::wait(0.5F);
    playtest::pressKey(Key::Escape);
    test::tick(2);
    ASSERT_FALSE(scene::isOpen(templates::kPauseMenu));
    EXPECT_EQ(game->goalHud->activeSelf(), celebrating);
    EXPECT_EQ(game->gameplayHud->activeSelf(), !celebrating);
  };
  for (const Side scorer : {Side::User, Side::Computer}) {
    SCOPED_TRACE(scorer == Side::User ? "own goal" : "the opponent's goal");
    // Past the moment after a screen has closed, in which keys are ignored.
    test::wait(0.5F);
    test::Staging::setState(*game, PLAYING);
    game->awardGoal(scorer);
    test::tick();
    float celebrated = 0;
    // Times since the goal, with the pauses left out. The waits are the differences: 0.2, 1.3, 2.5
    // and 2.8 s.
    for (const float moment : {0.2F, 1.5F, 4.0F, 6.8F}) {
      test::wait(moment - celebrated);
      celebrated = moment;
      SCOPED_TRACE(moment);
      pauseAndResume(true);
    }
    // Some 7.8 s after the goal in all, by which time the celebration has ended by itself.
    test::wait(1);
    ASSERT_NE(game->GetState(), GOAL);
    pauseAndResume(false);
  }
}

TEST(CutScenes, EndByThemselvesOrAtAKeyAndHandOverAWholeMatch) {
  // `Key::None` stands for sitting the scenes out; the other three keys must each skip them.
  for (const Key skip : {Key::None, Key::Space, Key::Enter, Key::Escape}) {
    SCOPED_TRACE(input::keyLabel(skip));
    const auto sitThrough = [skip](float seconds) {
      if (skip != Key::None) playtest::pressKey(skip);
      test::wait(skip == Key::None ? seconds : 0.5F);
    };
    test::loadScene(scenes::kNewscene);
    sitThrough(9.2F);
    ASSERT_EQ(scene::name(), scenes::kFootballMatch);
    // Z must not take the kick-off while the match's own cut-scene runs. The state checked further
    // down would give it away.
    playtest::pressKey(Key::Z);
    EXPECT_FALSE(showsText("00:00"));
    sitThrough(5.5F);

    EXPECT_EQ(scene::find<CoreGame>()->GetState(), PREPARE_TO_KICK_OFF) << "no kick-off is taken behind the cut-scene";
    EXPECT_EQ(scene::findAllWithTag(tags::kOwnPlayer).size(), 10);
    EXPECT_TRUE(showsText("00:00") && showsText("0 - 0") && showsText("Shoot"));
    // Matters most for Escape, which here has to skip the scene without opening the menu as well.
    EXPECT_FALSE(scene::isOpen(templates::kPauseMenu));
  }
}

TEST(CutScenes, KeepTheTriangleBudgetInTheirFullestPictures) {
  // The first moment lies shortly before the scene hands over, which the test above allows 9.2 s
  // for.
  for (const auto& [name, seconds] : {std::pair{scenes::kNewscene, 8.7F}, {scenes::kFootballMatch, 2.4F}}) {
    test::loadScene(name);
    test::wait(seconds);
    EXPECT_LE(test::takePicture().stats.triangles, 50000) << name;
  }
}

}  // namespace
}  // namespace dunmarra
