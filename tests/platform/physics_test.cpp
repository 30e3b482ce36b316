/*
 * Checks bodies, colliders and rays by letting ticks pass and comparing positions, velocities and
 * callbacks. objectAt() puts a Witness on each object it makes, which notes contact and trigger
 * calls in the order they come, and witnessOf() reads it back through another component of that
 * object, so it needs an object made that way.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using testing::ElementsAre;

constexpr float kRadius = 0.12F;

struct Witness : Component {
  void onContactStart(const Contact& contact) override {
    calls.push_back("start " + contact.other.object().name());
    normal = contact.normal;
    speed = contact.relativeSpeed;
  }
  void onContactStay(const Contact& /*contact*/) override { ++stays; }
  void onContactEnd(const Contact& contact) override { calls.push_back("end " + contact.other.object().name()); }
  void onTriggerEnter(Collider& other) override { calls.push_back("enter " + other.object().name()); }
  void onTriggerLeave(Collider& other) override { calls.push_back("leave " + other.object().name()); }

  std::vector<std::string> calls;
  int stays = 0;
  Vec3 normal{0};
  float speed = 0;
};

Object& objectAt(const std::string& name, Vec3 position) {
  Object& object = scene::createObject(name);
  object.setPosition(position);
  object.add<Witness>();
  return object;
}

void addFloor() {
  // The box is 2 high about y = -1, so its top is at y = 0. Its bounciness of 1 leaves the rebound
  // at the ball's own 0.6.
  objectAt("floor", {0, -1, 0}).add<BoxCollider>(Vec3(200, 2, 200), ColliderOptions{.bounciness = 1});
}

Rigidbody& addBall(Vec3 position, const RigidbodyOptions& options) {
  Object& ball = objectAt("ball", position);
  ball.add<SphereCollider>(kRadius, ColliderOptions{.bounciness = 0.6F});
  return ball.add<Rigidbody>(options);
}

Witness& witnessOf(const Component& component) {
  return *component.object().get<Witness>();
}

TEST(Physics, ADroppedBallBouncesStraightAndComesToRest) {
  addFloor();
  Rigidbody& ball = addBall({30, 5, 40}, {.continuous = true});
  const Witness& witness = witnessOf(ball);
  while (witness.calls.empty()) test::tick();
  // The ball falls 5 - 0.12 = 4.88 units before it touches, so it arrives at sqrt(2 * 9.81 *
  // 4.88), about 9.8.
  EXPECT_NEAR(witness.speed, 9.8F, 0.3F);
  EXPECT_NEAR(witness.normal.y, 1, 1e-4F);
  EXPECT_NEAR(ball.velocity().y, 0.6F * 9.8F, 0.3F);

  test::wait(8);
  EXPECT_LT(glm::distance(ball.object().position(), Vec3(30, kRadius, 40)), 0.01F);
  EXPECT_EQ(witness.calls[1], "end floor");
  EXPECT_EQ(witness.calls.back(), "start floor");
  EXPECT_GT(witness.stays, 100);
}

TEST(Physics, NoHardShotPassesThroughAPostOrLosesItsBounce) {
  objectAt("post", {0, 0, 10}).add<CapsuleCollider>(0.08F, 4.0F, Axis::Y, ColliderOptions{.bounciness = 1});
  Rigidbody& ball = addBall({}, {.gravity = false, .continuous = true});
  for (int shot = 0; shot < 40; ++shot) {
    // A step lasts 1/60 s, in which the ball covers 0.55 units, while post and ball together are
    // 0.4 deep, so without continuous checks it could jump across. The starting points span 0 to
    // 0.66, more than one step, so the post is met at different moments of a step.
    ball.object().setPosition({0, 0, 0.017F * static_cast<float>(shot)});
    ball.setVelocity({0, 0, 33});
    test::wait(0.5F);
    EXPECT_NEAR(ball.velocity().z, -0.6F * 33, 1) << "shot " << shot;
  }
}

TEST(Physics, AForceActsForOneStepAnImpulseAtOnceAndSpinIsCapped) {
  Rigidbody& ball = addBall({}, {.mass = 2, .maxSpin = 5, .gravity = false});
  ball.addImpulse({4, 0, 0});
  ball.addForce({0, 0, 600});
  ball.addTorque({0, 1000, 0});
  // The force waits for the step and leaves z at 0, while impulse and torque tell at once: 4 / 2 =
  // 2. After the step z is 600 / 2 / 60 = 5 and stays there, as the force is not repeated.
  EXPECT_EQ(ball.velocity(), Vec3(2, 0, 0));
  EXPECT_NEAR(ball.angularVelocity().y, 5, 1e-4F);
  test::tick(3);
  EXPECT_NEAR(ball.velocity().z, 5, 1e-3F);
  EXPECT_GT(ball.object().forward().x, 0.1F) << "a positive spin about y turns right";

  // Making the body kinematic drops both its speed and the force added meanwhile, so it lies still
  // when it is released.
  ball.setKinematic(true);
  ball.addForce({900, 0, 0});
  const Vec3 held = ball.object().position();
  test::tick();
  ball.setKinematic(false);
  test::tick();
  EXPECT_EQ(ball.object().position(), held);
}

TEST(Physics, KinematicBodiesAreToldOfTriggersAndContactsInCreationOrder) {
  Rigidbody& ball = addBall({0, 0, -9}, {.kinematic = true});
  objectAt("area", {}).add<BoxCollider>(Vec3(4), ColliderOptions{.trigger = true});
  objectAt("other group", {}).add<BoxCollider>(Vec3(4), ColliderOptions{.trigger = true, .meets = 2});
  auto& wall = objectAt("wall", {}).add<BoxCollider>(Vec3(1));
  // The ball's radius is 0.12 and the area reaches from -2 to 2. At -2.2 the ball ends at -2.08,
  // clear of it; at -2.1 it ends at -1.98, inside. The second 0.0 must bring no new call, and at
  // 9.0 both area and wall are left.
  for (const float z : {-2.2F, -2.1F, 0.0F, 0.0F, 9.0F}) {
    ball.object().setPosition({0, 0, z});
    test::tick();
    EXPECT_EQ(witnessOf(ball).calls.empty(), z == -2.2F);
  }
  EXPECT_THAT(witnessOf(ball).calls, ElementsAre("enter area", "start wall", "leave area", "end wall"));
  EXPECT_THAT(witnessOf(wall).calls, ElementsAre("start ball", "end ball"));
}

TEST(Physics, UprightBodiesWalkedIntoEachOtherArePartedWithoutGainingSpeed) {
  std::vector<Rigidbody*> players;
  for (const float x : {-1.0F, 1.0F}) {
    Object& player = objectAt("player", {x, 0, 0});
    players.push_back(&player.add<Rigidbody>(RigidbodyOptions{.mass = 70, .upright = true}));
    player.add<CapsuleCollider>(0.3F, 1.8F, Axis::Y, ColliderOptions{.center = {0, 0.9F, 0}});
  }
  for (int i = 0; i < 60; ++i) {
    players[0]->object().moveBy({0.1F, 0, 0});
    test::tick();
  }
  EXPECT_GT(players[1]->object().position().x - players[0]->object().position().x, 0.5F);
  // No floor was added, so exactly 0 shows that an upright body neither falls nor is lifted when
  // the two are pushed apart.
  EXPECT_EQ(players[1]->object().position().y, 0);
  EXPECT_LT(glm::length(players[1]->velocity()), 0.01F);
}

TEST(Physics, RaysSeeChangedShapesAndMissWhatIsDisabledOrGone) {
  auto& capsule = objectAt("keeper", {0, 0, 5}).add<CapsuleCollider>(0.5F, 4.0F, Axis::Y, ColliderOptions{.group = 2});
  const auto distanceAt = [](float x, int groups = ~0) {
    const auto hit = physics::raycast({x, 0, 0}, kForward, 10, groups);
    return hit ? hit->distance : -1;
  };
  EXPECT_NEAR(distanceAt(0), 4.5F, 0.01F);
  EXPECT_EQ(distanceAt(0, 1), -1);
  EXPECT_EQ(distanceAt(1), -1);
  capsule.setAxis(Axis::X);
  capsule.setCenter({0, 0, 1});
  EXPECT_NEAR(distanceAt(1), 5.5F, 0.01F);
  capsule.setEnabled(false);
  EXPECT_EQ(distanceAt(0), -1);
  capsule.setEnabled(true);
  capsule.object().destroy();
  EXPECT_EQ(distanceAt(0), -1);
}

}  // namespace
}  // namespace dunmarra
