/*
 * Drives small scenes by hand and checks what happened and in what order. The components write
 * into one shared list, `calls`; a test moves time with test::tick or test::wait and then compares
 * that list, through takeCalls where the next comparison must start empty. Other tests read
 * positions, scales, handles or an allocation count directly. The waits here come to 60 ticks a
 * second (0.5 s is 30 ticks), so tests can stop one tick short of an event and then step onto it.
 */
#include "platform/scene/scene.h"

#include <set>

#include <gmock/gmock.h>
#include <sigc++/signal.h>

#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/tween.h"
#include "support/allocations.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the components, so it shows the order between objects as well as the order within one.
std::vector<std::string> calls;

std::vector<std::string> takeCalls() {
  return std::exchange(calls, {});
}

struct Diarist : Component {
  void note(const std::string& call) { calls.push_back(object().name() + " " + call); }

  void onCreate() override { note(partner ? "created, wired" : "created"); }
  void onEnable() override { note("enabled"); }
  void onStart() override { note("started"); }
  void onPhysicsStep() override { note("step"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onDisable() override { note("disabled"); }
  void onDestroy() override { note("destroyed"); }

  // The template's builder sets this after add() has returned, so "created, wired" can appear only
  // if onCreate waits until the whole template is built.
  Handle<Object> partner;
};

struct Sleeper : Component {
  void ring() { calls.emplace_back("ring"); }
  Routine doze() {
    co_await waitSeconds(0.5F);
    calls.emplace_back("woke");
    co_await waitRealSeconds(0.5F);
    calls.emplace_back("up");
  }
};

void expectNear(Vec3 actual, Vec3 expected) {
  // Rotations leave small rounding errors, so a thousandth of a unit is allowed.
  EXPECT_LT(glm::distance(actual, expected), 1e-3F) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Scene, ATemplateIsWiredWholeAndThenLivesThroughItsCallsInOrder) {
  scene::registerTemplate("Pair", [](Object& root) {
    auto& first = root.addChild("a").add<Diarist>();
    Object& hidden = root.addChild("b");
    hidden.add<Diarist>();
    // Inactive from the start, b gets no calls at all, not even onCreate, until it is activated
    // further down.
    hidden.setActive(false);
    first.partner = hidden;
  });
  const Handle<Object> pair = scene::instantiate("Pair");
  EXPECT_THAT(takeCalls(), ElementsAre("a created, wired", "a enabled"));
  test::tick();
  EXPECT_THAT(takeCalls(), ElementsAre("a started", "a step", "a frame", "a late"));

  pair->findInTree("b")->setActive(true);
  pair->findInTree("a")->setActive(false);
  // With time stopped b still gets its start, frame and late calls, but no physics step.
  clock::setTimeScale(0);
  test::tick();
  EXPECT_THAT(takeCalls(), ElementsAre("b created", "b enabled", "a disabled", "b started", "b frame", "b late"));

  pair->destroy();
  // Destruction waits for the next tick, so the handle still holds here. By then a is already
  // disabled and gets only "destroyed", while b is disabled first.
  EXPECT_TRUE(pair);
  EXPECT_FALSE(scene::isOpen("Pair"));
  test::tick();
  EXPECT_THAT(takeCalls(), ElementsAre("a destroyed", "b disabled", "b destroyed"));
  EXPECT_FALSE(pair);
}

TEST(Scene, WaitsCountWholeTicksAndOnlyRealOnesPassInAPause) {
  auto& sleeper = scene::createObject("sleeper").add<Sleeper>();
  sleeper.startRoutine(sleeper.doze());
  // 0.75 s is 45 ticks: 30 pass before the pause, none count during the pause or the suspension,
  // 14 more make 44, and the next one rings.
  sleeper.callAfter(0.75F, &Sleeper::ring);
  test::tick(29);
  EXPECT_THAT(calls, IsEmpty());
  test::tick();
  EXPECT_THAT(takeCalls(), ElementsAre("woke"));

  clock::setTimeScale(0);
  // doze() is now in its real-time wait, which runs out during the pause, while the call to ring()
  // stands still.
  test::wait(5);
  EXPECT_THAT(takeCalls(), ElementsAre("up"));
  clock::setTimeScale(1);
  engine::suspend();
  test::wait(5);
  engine::resume();
  test::tick(14);
  EXPECT_THAT(calls, IsEmpty());
  test::tick();
  EXPECT_THAT(calls, ElementsAre("ring"));
}

TEST(Scene, RoutinesCallsTweensAndSubscriptionsEndWithTheirObject) {
  sigc::signal<void()> alarm;
  auto& sleeper = scene::createObject("sleeper").add<Sleeper>();
  sleeper.startRoutine(sleeper.doze());
  sleeper.callAfter(0.5F, &Sleeper::ring);
  alarm.connect(sigc::mem_fun(sleeper, &Sleeper::ring));
  tween::scaleTo(sleeper.object(), Vec3(2), {.seconds = 0.5F, .onComplete = [] { calls.emplace_back("grown"); }});
  // The routine, the call and the tween are all due on tick 30, so one tick more would fill the
  // list.
  test::tick(29);
  sleeper.object().destroy();
  test::wait(2);
  // The signal outlives the component, so a connection left behind would call into a destroyed
  // object.
  alarm.emit();
  EXPECT_THAT(calls, IsEmpty());
}

TEST(Scene, ALoadKeepsOnlyWhatAskedToStayAndTagsFindTheActiveInCreationOrder) {
  scene::registerScene("Park", [] {
    Object& first = scene::createObject("first");
    // Tagged before "first" but created after it, so tagging order and creation order differ and
    // the result shows which one counts.
    scene::createObject("second").setTag("Tree");
    first.setTag("Tree");
    Object& felled = scene::createObject("felled");
    felled.setTag("Tree");
    felled.setActive(false);
  });
  const Handle<Object> gone = scene::createObject("gone");
  // Only the child asks to stay; its parent does not.
  const Handle<Object> kept = scene::createObject("keeper").addChild("kept");
  kept->keepAcrossScenes();

  scene::loadAsync("Park");
  test::tick();
  EXPECT_TRUE(gone) << "a loading screen gets its picture first";
  test::wait(0.2F);
  EXPECT_EQ(scene::name(), "Park");
  EXPECT_FALSE(gone);
  EXPECT_TRUE(kept);
  const auto trees = scene::findAllWithTag("Tree");
  ASSERT_EQ(trees.size(), 2U);
  EXPECT_EQ(trees[0]->name(), "first");

  // One for the unknown template and one for the unknown scene. Neither replaces the scene that is
  // open.
  test::expectMissingAssets(2);
  scene::instantiate("Nowhere");
  test::loadScene("Nowhere");
  EXPECT_EQ(scene::name(), "Park");
}

TEST(Scene, SpaceIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY) {
  expectNear(fromEuler({0, 90, 0}) * kForward, kRight);
  expectNear(fromEuler({90, 0, 0}) * kForward, -kUp);
  // Z turns right to up, X turns up to forward, and Y turns forward back to right. Another order
  // would end elsewhere.
  expectNear(fromEuler({90, 90, 90}) * kRight, kRight);
  // Angles come back from 0 up to 360, so -30 returns as 330.
  expectNear(toEuler(fromEuler({20, -30, 40})), {20, 330, 40});

  Object& parent = scene::createObject("parent");
  parent.setPosition({1, 0, 0});
  parent.lookAt({9, 0, 0});
  parent.setLocalScale(Vec3(2));
  Object& child = parent.addChild();
  child.setLocalPosition({1, 0, 1});
  // The parent faces along x, so local z points to world x and local x to world -z. Scaled by 2,
  // (1, 0, 1) becomes (2, 0, -2), and the parent's own (1, 0, 0) makes it (3, 0, -2).
  expectNear(child.position(), {3, 0, -2});
  child.setParent(nullptr);
  expectNear(child.position(), {3, 0, -2});
  expectNear(child.forward(), kRight);
}

TEST(Scene, ANewTweenTakesOverItsPropertyAndOnlySomeRunInAPause) {
  Object& object = scene::createObject("object");
  tween::moveLocalTo(object, {10, 0, 0}, {.ease = tween::Ease::Linear});
  // The first move keeps running until this delay is over: a quarter of a second in, it is still a
  // quarter of the way to 10, at 2.5.
  tween::moveLocalTo(object, {0, 8, 0}, {.delay = 0.5F});
  tween::scaleFrom(object, Vec3(0), {.ignoreTimeScale = true});
  // A tween "from" a value sets it at once, before any tick, and then runs back to the scale the
  // object had.
  EXPECT_EQ(object.localScale(), Vec3(0));

  clock::setTimeScale(0);
  test::wait(2);
  expectNear(object.localScale(), Vec3(1));
  expectNear(object.localPosition(), {0, 0, 0});
  clock::setTimeScale(1);
  test::wait(0.25F);
  expectNear(object.localPosition(), {2.5F, 0, 0});
  test::wait(2);
  expectNear(object.localPosition(), {0, 8, 0});
}

TEST(Scene, IntegerRangesLeaveOutTheirSecondBoundWhicheverIsLarger) {
  const auto drawn = [](int from, int to) {
    std::set<int> numbers;
    // With at most three possible numbers, 200 draws make a missing one very unlikely.
    for (int i = 0; i < 200; ++i) numbers.insert(rng::rules().range(from, to));
    return numbers;
  };
  EXPECT_THAT(drawn(-1, 2), ElementsAre(-1, 0, 1));
  EXPECT_THAT(drawn(5, 2), ElementsAre(3, 4, 5));
  EXPECT_THAT(drawn(7, 7), ElementsAre(7));
}

struct Busy : Component {
  void onStart() override {
    startRoutine(pace());
    again();
  }
  // Arms itself again on each call, so a delayed call is pending throughout the measurement, as is
  // the wait in pace().
  void again() { callAfter(0.1F, &Busy::again); }
  Routine pace() {
    while (true) co_await waitSeconds(0.1F);
  }
};

TEST(Scene, ASteadyTickAllocatesNothing) {
  scene::createObject("floor").add<BoxCollider>(Vec3(9, 1, 9));
  Object& object = scene::createObject("busy");
  object.setPosition({0, 0.7F, 0});
  object.add<Busy>();
  object.add<SphereCollider>(0.2F);
  object.add<Rigidbody>();
  tween::scaleTo(object, Vec3(2), {.seconds = 0.2F, .loop = tween::Loop::PingPong});
  // The first second is left out of the count, so what is allocated once while things get going
  // does not matter.
  test::wait(1);

  const int64_t before = test::allocationCount();
  test::wait(2);
  EXPECT_EQ(test::allocationCount(), before);
}

}  // namespace
}  // namespace dunmarra
