/*
 * Registers scenes that show the stadium from a table of cameras, along with a shot at goal, snow,
 * the menus' backdrop and the props. `buildView` does the shared work: the stadium with its mowing
 * pattern, two running teams, a ball on the ground at the point looked at, and the camera. `Lap`
 * and `Flight` scale their movement by the frame time, so their pace does not hang on the frame
 * rate.
 */
#include "art/gallery/stadium_gallery.h"

#include <fmt/format.h>

#include "art/footballer/clips.h"
#include "art/footballer/footballer.h"
#include "art/stadium/pitch.h"
#include "art/stadium/props.h"
#include "art/stadium/stadium.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/render/effects.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace dunmarra::art {
namespace {

using namespace pitch;

struct View {
  const char* name;
  Vec3 target;
  /// From the target to the camera.
  Vec3 offset;
  int mowingPattern = 1;
  float fieldOfView = 40;
};

constexpr Vec3 kFarCorner{-kHalfWidth, 0, kHalfLength};
constexpr Vec3 kNearCorner{kHalfWidth, 0, -kHalfLength};
constexpr Vec3 kPenaltySpot{0, 0, kHalfLength - kPenaltySpotDistance};

// Snow and Shot pick their view by position, 0 and 1, so new views belong after those two. Rows
// that stop early keep the defaults of `View`.
const View kViews[] = {
    {"Normal", {-2, 0, 3}, {28, 14, 0}},
    {"Far", kPenaltySpot, {25, 10, 0}, 2},
    {"Near", {-2, 0, 9}, {9, 6, 0}, 3},
    {"FarCorner", kFarCorner, {28, 14, 0}, 4},
    {"NearCorner", kNearCorner, {25, 10, 0}},
    {"CornerFlag", kFarCorner + Vec3{0, 1.2F, 0}, {-2.6F, 0.2F, 3.2F}, 2, 55},
    {"Goal", kPenaltySpot, {0.8F, 1.9F, kPenaltySpotDistance + 4.9F}, 1, 66},
    {"Keeper", {2, 1, kHalfLength - 1}, {0, 6, 15}, 3},
    {"ThrowIn", {-kHalfWidth, 2, 5}, {-9.4F, 1, -3}, 4},
    {"Tunnel", {kTunnelX, 3, 0}, {13, -1, 2.5F}},
    {"Wide", {-10, 7.5F, -4}, {29, -2.5F, 23}, 1, 56},
    {"Aerial", {0, 14, 0}, {92, 44, 36}, 3, 52},
};

/// Runs round a small circle.
class Lap : public Component {
 public:
  void onFrame() override {
    // A lap takes 360 / 70, about 5.1 seconds, and the radius of the circle follows from the
    // running pace.
    constexpr float kDegreesPerSecond = 70;
    object().rotate({0, kDegreesPerSecond * clock::frameTime(), 0});
    object().moveBy(object().forward() * moves::kRunningPace * clock::frameTime());
  }
};

/// Flies along +z in an arc.
class Flight : public Component {
 public:
  void onFrame() override {
    // The fall of 5 units per second squared goes into the speed before the move. Starting at 4.6
    // upwards, the ball peaks after 0.92 seconds, about 2.1 units up.
    velocity_.y -= 5 * clock::frameTime();
    object().moveBy(velocity_ * clock::frameTime());
  }

 private:
  Vec3 velocity_{0, 4.6F, 20};
};

Object& place(std::string name, Vec3 position, float yaw = 0) {
  Object& object = scene::createObject(std::move(name));
  object.setPosition(position);
  object.setEulerAngles({0, yaw, 0});
  return object;
}

void placeCamera(Vec3 target, Vec3 offset, float fieldOfView) {
  Object& camera = place("Camera", target + offset);
  camera.lookAt(target);
  camera.add<Camera>().fieldOfView = fieldOfView;
}

void placeBall(Vec3 spot) {
  addBall(place("Ball", withY(spot, kBallRadius)));
  addBlobShadow(place("Ball shadow", withY(spot, 0)), 0.36F);
}

void placeTeams() {
  for (int i = 0; i < 20; ++i) {
    // `i * 3 % 5` runs 0, 3, 1, 4, 2, which puts players who are neighbours in z at least two
    // lanes, 17 units, apart in x. The steps of 77 degrees start them all in different directions.
    Object& player = place("Player", {(i * 3 % 5 - 2) * 8.5F - 3, 0, i * 2.6F - 20}, i * 77.0F);
    addFootballer(player, {.kit = i % 2 == 0 ? ownKit() : opponentKit(), .shirtNumber = i / 2 + 2, .look = i});
    player.get<Animation>()->play("running");
    player.add<Lap>();
    // Player 9 starts at x -3, z 3.4, beside the point that the first view looks at. As a child,
    // the marker follows the run.
    if (i == 9) addSelectionMarker(player.addChild("Marker"));
  }
  addKeeper(place("Keeper", {0, 0, kHalfLength - 1}, 180), KeeperColours::Own);
  addKeeper(place("Keeper", {0, 0, 1 - kHalfLength}), KeeperColours::Opponent);
}

void buildView(const View& view) {
  buildStadium().ground->texture = textures::get(fmt::format("GroundTextures/ground{}", view.mowingPattern));
  placeTeams();
  placeBall(view.target);
  placeCamera(view.target, view.offset, view.fieldOfView);
}

/// The ball reaches the goal a second and a half in.
void buildShot() {
  buildView(kViews[1]);
  // At 20 units a second the 32 to the goal line take 1.6 seconds, and the ball crosses it about
  // 0.96 above its starting height: 4.6 * 1.6 - 2.5 * 1.6 * 1.6.
  Object& ball = place("Shot", {1, kBallRadius, kHalfLength - 32});
  addBall(ball);
  addBallTrail(ball);
  ball.get<Trail>()->setEnabled(true);
  ball.add<Flight>();
  addConfetti(place("Confetti", kPenaltySpot + kUp * 8.0F), 14);
}

void buildProps() {
  buildStadium();
  cheer();
  addTrophy(place("Trophy", {0, 0, 0}, 90));
  addBlobShadow(place("Trophy shadow", {0, 0, 0}), 0.4F);
  placeBall({0.2F, 0, 0.62F});
  addSelectionMarker(place("Marker", {-2.5F, 0, -1.8F}));
  addConfetti(place("Confetti", {-3, 4, 0}), 4);
  placeCamera({0, 0.5F, 0}, {2.2F, 0.25F, 0}, 40);
}

}  // namespace

void registerStadiumGallery() {
  for (const View& view : kViews) {
    // `kViews` has static storage, so the reference outlives this call.
    scene::registerScene(fmt::format("Gallery/Stadium/{}", view.name), [&view] { buildView(view); });
  }
  scene::registerScene("Gallery/Stadium/Snow", [] {
    buildView(kViews[0]);
    addSnow(scene::createObject("Snow"));
  });
  scene::registerScene("Gallery/Stadium/Shot", buildShot);
  scene::registerScene("Gallery/Stadium/Backdrop", buildStadiumBackdrop);
  scene::registerScene("Gallery/Stadium/Props", buildProps);
}

}  // namespace dunmarra::art
