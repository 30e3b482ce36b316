#include "match/play/pitch/cast.h"

#include "art/footballer/footballer.h"
#include "art/stadium/pitch.h"
#include "art/stadium/props.h"
#include "match/play/actors/goal_keeper_jumper.h"
#include "match/play/actors/rotate_selector.h"
#include "match/play/pitch/formations.h"
#include "match/play/tags.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

const Vec3 kCameraPlace{28, 14, 0};

// The forces of corners, goal kicks and keepers' throws are made for this weight; a real ball would leave the stadium.
// With more spin, the random torque of a kick would throw it sideways at the first bounce.
constexpr RigidbodyOptions kBallBody{
    .mass = 4.2F, .drag = 0.3F, .angularDrag = 0.6F, .maxSpin = 14, .continuous = true};
const ColliderOptions kBallSurface{.bounciness = 0.65F, .group = group::kBall};
constexpr float kBallShadowRadius = 0.24F;

// A player's capsule is his reach. Any wider, and a presser who stands a unit from the carrier would shove him along.
// It starts below the grass, so that it is widest where a rolling ball meets it, and ends at his shoulders, so that a
// throw-in clears it.
constexpr float kPlayerRadius = 0.49F;
constexpr float kPlayerHeight = 2.1F;
const ColliderOptions kPlayerSurface{.center = {0, 0.6F, 0}, .friction = 0, .group = group::kPlayer};
// The rules move him. His body only keeps him out of others, and its drag soon ends any push.
constexpr RigidbodyOptions kPlayerBody{.mass = 80, .drag = 20, .gravity = false, .upright = true};

constexpr float kKeeperRadius = 0.57F;
/// His reach in a jump, and so also his length in a dive.
constexpr float kKeeperHeight = 3;
constexpr float kKeeperOffLine = 1.7F;
const ColliderOptions kKeeperSurface{.bounciness = 0.7F, .group = group::kKeeper};
/// He dives when a shot comes this near; at one that is struck from nearer he has no time to. The box reaches behind
/// him, so that his own throws start inside it.
constexpr float kDiveRange = 7.2F;
constexpr float kDiveRangeBehind = 1;

void addDiveTrigger(Object& keeper) {
  const Vec3 size{4 * pitch::kGoalHalfWidth, 2 * pitch::kGoalHeight, kDiveRange + kDiveRangeBehind};
  const Vec3 center{0, 1, (kDiveRange - kDiveRangeBehind) / 2};
  Object& trigger = keeper.addChild("DiveTrigger");
  trigger.add<BoxCollider>(size, ColliderOptions{.center = center, .trigger = true, .meets = group::kBall});
  trigger.add<GoalKeeperJumper>();
}

Object& createTagged(std::string name, std::string_view tag) {
  Object& object = scene::createObject(std::move(name));
  object.setTag(tag);
  return object;
}

}  // namespace

Object& buildMainCamera() {
  Object& camera = createTagged("Main Camera", tags::kMainCamera);
  camera.add<Camera>();
  camera.setPosition(kCameraPlace);
  camera.lookAt({0, 0, 0});
  return camera;
}

Ball& buildBall(Director& director) {
  director.center = scene::createObject("Center");
  director.center->setPosition({0, pitch::kBallRadius, 0});

  Object& object = createTagged("Ball", tags::kBall);
  object.setPosition(director.center->position());
  object.add<SphereCollider>(pitch::kBallRadius, kBallSurface);
  object.add<Rigidbody>(kBallBody);
  object.add<AudioSource>("ballBounce");
  Ball& ball = object.add<Ball>();
  director.ball = ball;
  art::addBall(object);
  art::addBallTrail(object);

  art::addBlobShadow(createTagged("ShadowBall", tags::kBallShadow), kBallShadowRadius);
  Object& marker = createTagged("PlayerSelected", tags::kSelectionMarker);
  art::addSelectionMarker(marker);
  marker.add<RotateSelector>(director);
  return ball;
}

art::Figure figureOf(Side side, int index) {
  const bool user = side == Side::User;
  return {.kit = user ? art::ownKit() : art::opponentKit(),
          .shirtNumber = shirtNumberAt(index),
          .look = user ? index : kOutfieldPlayers + index};
}

Player& buildPlayer(Side side, int index) {
  const bool user = side == Side::User;
  Object& object = createTagged(fmt::format("{}_{}", user ? "MyPlayer" : "Opponent", index),
                                user ? tags::kOwnPlayer : tags::kOpponentPlayer);
  art::addFootballer(object, figureOf(side, index));
  object.add<CapsuleCollider>(kPlayerRadius, kPlayerHeight, Axis::Y, kPlayerSurface);
  object.add<Rigidbody>(kPlayerBody);
  object.add<AudioSource>();
  Player& player = object.add<Player>(side);
  player.groundEntryGatePosition = {pitch::kTunnelX, 0, 0};
  return player;
}

GoalKeeper& buildKeeper(Side side, Towards end) {
  const bool user = side == Side::User;
  Object& object = createTagged("GoalKeeper", user ? tags::kOwnKeeper : tags::kOpponentKeeper);
  object.setPosition(kForward * (static_cast<float>(end) * (pitch::kHalfLength - kKeeperOffLine)));
  object.lookAt({0, 0, 0});
  art::addKeeper(object, user ? art::KeeperColours::Own : art::KeeperColours::Opponent);
  object.add<CapsuleCollider>(kKeeperRadius, kKeeperHeight, Axis::Y, kKeeperSurface);
  // Kinematic, or the ball in his hands would push him about.
  object.add<Rigidbody>(RigidbodyOptions{.kinematic = true});
  object.add<AudioSource>();
  addDiveTrigger(object);
  return object.add<GoalKeeper>(side);
}

}  // namespace dunmarra
