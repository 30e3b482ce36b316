/*
 * Tests clip playback through `Animation` and `Animator` on a small two-bone rig. The marker clips
 * put their identity into the root's x and their time into its y, so a position tells which clip
 * is shown, how far it has run and how two are mixed. Time moves only by `test::tick`, at 60 ticks
 * a second, which lets events be checked to the exact tick through `Listener`.
 */
#include "platform/animation/animation.h"

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

// Counts the calls of `poseAt` in all marker clips. Nothing here sets it back, so a test that
// expects 0 relies on no pose having been worked out before it.
int posesWorkedOut = 0;

/// Holds the root at `x`, and raises it by one unit a second.
Clip marker(std::string name, float x, float seconds, bool loops) {
  // For example, "run" at 0.25 s gives {10, 0.25, 0}.
  return {.name = std::move(name), .seconds = seconds, .loops = loops, .poseAt = [x](float time) {
            ++posesWorkedOut;
            Pose pose;
            pose.rootOffset = {x, time, 0};
            return pose;
          }};
}

struct Listener : Component {
  void note() { ticks.push_back(clock::ticks()); }
  // Starts another clip from inside an event, which cuts off the clip that raised it.
  void run() { object().get<Animation>()->play("run"); }

  std::vector<int64_t> ticks;
};

class AnimationTest : public testing::Test {
 protected:
  float shownX() { return rig.bone("root").position().x; }

  Animator& addAnimator() {
    return object.add<Animator>(
        std::make_shared<AnimatorGraph>(AnimatorGraph{.states = {{"idle", {clips->find("stand")}},
                                                                 {"move", {clips->find("stand"), clips->find("run")}},
                                                                 {"act", {clips->find("kick"), clips->find("dive")}, 1},
                                                                 {"dive", {clips->find("dive")}}},
                                                      .variantParameter = "Blend",
                                                      .clips = clips}));
  }

  std::shared_ptr<const ClipSet> clips =
      std::make_shared<ClipSet>(std::vector{marker("stand", 0, 1, true), marker("run", 10, 0.5F, true),
                                            marker("kick", 20, 1, false), marker("dive", 30, 1, false)});
  // Has to be declared before `rig` and `listener`, because members are initialised in order and
  // both are added to it.
  Object& object = scene::createObject("Figure");
  // The hand is a child of the root, one unit along z, so turning the root swings it round.
  Rig& rig = object.add<Rig>(std::make_shared<Skeleton>(Skeleton{{{"root"}, {"hand", 0, {0, 0, 1}}}}));
  Listener& listener = object.add<Listener>();
};

TEST_F(AnimationTest, AClipRunsAtItsSpeedRaisesItsEventOnceAndEnds) {
  auto& animation = object.add<Animation>(clips);
  animation.setSpeed("kick", 2);
  animation.addEvent("kick", 0.5F, listener, &Listener::note);
  for (int i = 0; i < 29; ++i) {
    // Asking again for the clip that is playing must not restart it, or it would never get to its
    // event.
    animation.play("kick");
    test::tick();
  }
  // At double speed the event at 0.5 s comes after 0.25 s, which is tick 15. Each tick moves the
  // clip by 1/30, so 29 of them bring it to 29/30.
  EXPECT_EQ(listener.ticks, std::vector<int64_t>{15});
  EXPECT_NEAR(animation.normalizedTime("kick"), 29.0F / 30, 1e-4F);

  test::tick();
  EXPECT_FALSE(animation.isPlaying("kick"));
  EXPECT_EQ(animation.normalizedTime("kick"), 0);
  test::tick(30);
  EXPECT_FLOAT_EQ(rig.bone("root").position().y, 1) << "the last pose is held";

  animation.play("kick");
  test::tick(15);
  EXPECT_EQ(listener.ticks.size(), 2U);
}

TEST_F(AnimationTest, ALoopRaisesItsEventEveryLapAndStandsStillInAPause) {
  auto& animation = object.add<Animation>(clips);
  animation.addEvent("run", 0.25F, listener, &Listener::note);
  animation.play("run");
  test::tick(80);
  clock::setTimeScale(0);
  test::tick(80);
  // A lap takes 30 ticks and the event lies half-way, so it comes at 15, 45 and 75. The 80 ticks
  // with time stopped add none.
  EXPECT_EQ(listener.ticks, (std::vector<int64_t>{15, 45, 75}));
}

TEST_F(AnimationTest, ACrossFadeKeepsTheOldClipPlayingButACutSilencesIt) {
  auto& animation = object.add<Animation>(clips);
  animation.play("stand");
  // Repeating the call must not restart the fade. After 15 ticks, half of the 0.5 s, x is midway
  // between 0 and 10.
  for (int i = 0; i < 15; ++i) {
    animation.crossFade("run", 0.5F);
    test::tick();
  }
  EXPECT_NEAR(shownX(), 5, 0.01F);
  EXPECT_TRUE(animation.isPlaying("stand"));
  // Makes 31 ticks, one more than the fade needs, and the old clip has stopped.
  test::tick(16);
  EXPECT_FALSE(animation.isPlaying("stand"));

  // Events at the same time are raised in the order they were added, so `run` cuts "kick" off
  // before `note` gets its turn.
  animation.addEvent("kick", 0.1F, listener, &Listener::run);
  animation.addEvent("kick", 0.1F, listener, &Listener::note);
  animation.play("kick");
  EXPECT_FALSE(animation.isPlaying("run"));
  test::tick(30);
  EXPECT_TRUE(listener.ticks.empty()) << "the first event cut the clip off";
  EXPECT_FLOAT_EQ(shownX(), 10);
}

TEST_F(AnimationTest, PosesAreWorkedOutOnlyWhenAskedForAndOnlyOnce) {
  object.add<Animation>(clips).play("run");
  test::tick(10);
  EXPECT_EQ(posesWorkedOut, 0);
  // Both this and the bone's position need the pose, and they must share one.
  rig.skinMatrices();
  shownX();
  EXPECT_EQ(posesWorkedOut, 1);
}

TEST_F(AnimationTest, AnOverruledBoneCarriesItsChildrenAndAttachmentsForOneTick) {
  object.add<Animation>(clips).play("stand");
  object.setEulerAngles({0, 90, 0});
  Object& held = scene::createObject("Held");
  held.add<BoneAttachment>(rig.bone("hand"));

  // A world rotation: the hand points to -z although the object itself is turned by 90 degrees.
  rig.bone("root").setRotation(fromEuler({0, 180, 0}));
  EXPECT_NEAR(rig.bone("hand").position().z, -1, 1e-4F);
  test::tick();
  // The clip has the root back, so only the object's 90 degrees count, and they carry the hand's
  // offset from +z to +x.
  EXPECT_NEAR(held.position().x, 1, 1e-4F);
}

// A keeper's head follows the ball on every frame, which only a picture shows.
TEST_F(AnimationTest, ABoneThatLooksAtAPointIsPosedOnlyWhenAskedAndLooksFromWhereItStoodThen) {
  object.add<Animation>(clips).play("stand");
  test::tick(10);
  const Vec3 point{3, 0, 5};
  rig.bone("hand").lookAt(point);
  EXPECT_EQ(posesWorkedOut, 0);

  // As a footballer's upright turn does, after his look.
  object.setPosition({7, 0, 0});
  object.setEulerAngles({0, 90, 0});
  // Reading the height is what works the pose out, after the object has been moved and turned.
  const float height = rig.bone("root").position().y;
  EXPECT_EQ(posesWorkedOut, 1);
  const Vec3 looking = rig.bone("hand").rotation() * kForward;
  // The look is taken from where the hand was when `lookAt` was called, at {0, height, 1} with the
  // object still at the origin, and is then turned along with the object.
  const Vec3 expected = object.rotation() * glm::normalize(point - Vec3{0, height, 1});
  EXPECT_LT(glm::distance(looking, expected), 1e-4F);

  test::tick();
  EXPECT_LT(glm::distance(rig.bone("hand").rotation() * kForward, object.rotation() * kForward), 1e-4F)
      << "the clip has the bone back";
}

TEST_F(AnimationTest, AnActionKeepsItsVariantAndItsTurnUntilItsParameterIsOff) {
  Animator& animator = addAnimator();
  animator.addEvent("act", 0.5F, listener, &Listener::note);
  animator.setBool("move", true);
  animator.setBool("act", true);
  animator.setFloat("Blend", 1);
  test::tick();
  // Comes too late: "act" keeps the clip it chose at the start, and "dive" has to wait.
  animator.setFloat("Blend", 2);
  animator.setBool("dive", true);
  test::tick(89);
  EXPECT_EQ(animator.state().name, "act");
  // 90 ticks are 1.5 lengths of the clip. Its time runs on past the end, while the event at tick
  // 30 is raised only once.
  EXPECT_NEAR(animator.state().normalizedTime, 1.5F, 1e-3F);
  EXPECT_FLOAT_EQ(shownX(), 20);
  EXPECT_EQ(listener.ticks, std::vector<int64_t>{30});

  animator.setBool("act", false);
  test::tick();
  EXPECT_EQ(animator.state().name, "dive");
  EXPECT_LT(animator.state().normalizedTime, 0.1F);

  animator.setBool("dive", false);
  test::tick(30);
  // "Blend" is still 2, beyond the two clips of "move", and the last of them, "run", is shown.
  EXPECT_FLOAT_EQ(shownX(), 10);
  animator.setFloat("Blend", 0);
  test::tick(30);
  EXPECT_FLOAT_EQ(shownX(), 0) << "a loop follows the parameter";
}

TEST_F(AnimationTest, UnknownNamesAreReportedAndChangeNothing) {
  auto& animation = object.add<Animation>(clips);
  animation.play("run");
  EXPECT_FALSE(animation.isPlaying("fly"));
  animation.play("fly");
  EXPECT_TRUE(animation.isPlaying("run"));
  EXPECT_FALSE(rig.bone("wing"));
  addAnimator().setBool("fly", true);
  // The four lookups of unknown names above leave three reports.
  test::expectMissingAssets(3);
}

}  // namespace
}  // namespace dunmarra
