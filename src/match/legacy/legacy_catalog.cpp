/*
 * Builds scenes that try out one part of the match at a time, and registers them by name along
 * with a few templates. registerMatchLegacy only hands the builders over; each runs when its scene
 * is loaded. The camera and testing scenes start from buildBareMatch, a full match whose cut-scene
 * counts as over, and then swap or add a component. The others put up a stadium or training ground
 * with just the objects under test.
 */
#include "match/legacy/legacy_catalog.h"

#include "art/footballer/clips.h"
#include "art/stadium/pitch.h"
#include "art/stadium/props.h"
#include "art/stadium/stadium.h"
#include "frontend/menu_manager.h"
#include "match/legacy/follow_cameras.h"
#include "match/legacy/gk_handler.h"
#include "match/legacy/scenery.h"
#include "match/legacy/screens/bench_layout.h"
#include "match/legacy/screens/remove_ads_dialog.h"
#include "match/legacy/screens/summary_menu_manager.h"
#include "match/legacy/test_tools.h"
#include "match/play/match_scene.h"
#include "match/play/pitch/cast.h"
#include "match/play/pitch/triggers.h"
#include "match/play/training/training_scene.h"
#include "match/ui/camera_script.h"
#include "match/ui/hud/hud_layout.h"
#include "match/ui/screens/match_end_menu.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {
namespace {

// The position must be set first, as lookAt aims from where the object stands. Returning the
// object lets callers chain an add.
Object& place(Object& object, Vec3 position, Vec3 target) {
  object.setPosition(position);
  object.lookAt(target);
  return object;
}

Object& buildCamera(Vec3 position, Vec3 target) {
  Object& camera = place(scene::createObject("Camera"), position, target);
  camera.add<Camera>();
  return camera;
}

/// A whole match, less its opening cut-scene.
CoreGame& buildBareMatch() {
  CoreGame& game = buildMatch();
  game.cameraScript = game.object().add<Camera_Script>();
  game.isCutSceneEnd = true;
  buildMatchHud(game);
  return game;
}

/// The same, seen through another camera component, which `addCamera` puts beside the director.
template <class AddCamera>
void registerMatchSeenBy(std::string_view name, AddCamera addCamera) {
  // The builder runs later, at loading, when the argument is gone, so addCamera is captured by
  // copy.
  scene::registerScene(name, [addCamera] {
    CoreGame& game = buildBareMatch();
    // Switched off but left on the object, since two enabled cameras would both steer it.
    game.cameraScript->setEnabled(false);
    game.cameraScript = addCamera(game.object(), *game.ball);
  });
}

void registerCameras() {
  registerMatchSeenBy(scenes::kSmoothFollow, [](Object& camera, Ball&) { return &camera.add<SmoothFollow>(); });
  registerMatchSeenBy(scenes::kChaseCamera, [](Object& camera, Ball& ball) { return &camera.add<ChaseCamera>(ball); });
  // MyCamera looks up CoreGame on its own object, which works because addCamera receives the
  // director's.
  registerMatchSeenBy(scenes::kMyCamera, [](Object& camera, Ball&) { return &camera.add<MyCamera>(Vec3{14, 8, 0}); });
  registerMatchSeenBy(scenes::kCharacterFollow, [](Object& camera, Ball& ball) {
    // CharacterFollow changes only x, so this height, depth and angle last for the whole scene. It
    // follows the ball here, not a player.
    return &place(camera, {0, 14, pitch::kHalfLength}, {0, 0, 0}).add<CharacterFollow>(ball.object());
  });
  scene::registerScene(scenes::kCameraSwitch, [] {
    CoreGame& game = buildBareMatch();
    Object& behindOwnGoal = buildCamera({0, 16, pitch::kHalfLength}, {0, 0, 0});
    Object& behindOtherGoal = buildCamera({0, 16, -pitch::kHalfLength}, {0, 0, 0});
    addCrowdButtons(game.object().add<CameraSwitch>(*game.ball, behindOwnGoal, behindOtherGoal));
  });
}

void buildTestingScene() {
  CoreGame& game = buildBareMatch();
  game.object().add<Testing>(game);
  addTestingBar();
}

void buildTouchControlsScene() {
  CoreTraining& director = buildTrainingGround();
  director.object().add<Camera_Script>();
  // The usual controls are built, then their gameplay part is hidden, as addPixelControls supplies
  // its own stick and buttons.
  buildControls(director).gameplay.object().setActive(false);
  addPixelControls(*director.ball);
}

void buildShootTestScene() {
  const Vec3 goal{0, 0, -pitch::kHalfLength};
  // The ball rests on the ground, 14 out from the goal line; the camera, 8 behind it, is thus 22
  // out.
  const Vec3 spot = goal + Vec3{0, pitch::kBallRadius, 14};
  auto& director = place(buildMainCamera(), spot + Vec3{3, 3, 8}, goal).add<CoreTraining>();
  art::buildStadium();
  auto& test = place(scene::createObject("ShootTest"), spot, goal).add<ShootTest>();
  test.positionTarget = goal;
  test.ball = buildBall(director);
  buildGround();
  buildEnd(Towards::Minus, GoalMouth::Scores).cornerTrigger->setEnabled(false);
  test.goalKeeper = buildKeeper(Side::Computer, Towards::Minus);

  test.player = place(scene::createObject("Shooter"), withY(spot, 0), goal);
  // Shifts him back by the ball's place at his boot, turned to his facing, so that the ball on the
  // spot meets his foot: were it 0.5 ahead, he would stand 0.5 behind the spot. His rotation must
  // be set by then, and zeroing the height keeps him on the ground.
  test.player->moveBy(test.player->rotation() * -withY(art::moves::kBallAtBoot, 0));
  art::addFootballer(*test.player, {.kit = art::ownKit(), .detail = art::Detail::CloseUp});
  test.player->add<AudioSource>("kickSound");
  addBenchTitle("ShootTest", "");
}

void buildKeeperScene() {
  art::buildStadium();
  Object& keeper = place(scene::createObject("Keeper"), {0, 0, 2 - pitch::kHalfLength}, {0, 0, 0});
  art::addKeeper(keeper, art::KeeperColours::Own, art::Detail::CloseUp);
  keeper.add<GKHandler>();
  buildCamera(keeper.toWorld({2.5F, 1.4F, 5}), keeper.toWorld(kUp));
  addBenchTitle("GKHandler", "A: throw    S: shoot");
}

void buildSceneryScene() {
  art::buildStadium();
  buildCamera({2, 1.6F, 7}, {2, 0.9F, 0});
  Object& snow = scene::createObject("Snow");
  art::addSnow(snow);
  scene::createObject("Weather").add<SnowSimulator>(snow);

  Object& trophy = scene::createObject("Trophy");
  art::addTrophy(trophy);
  trophy.add<MeshScroll>();
  scene::createObject("Guide line").add<DestroySelf>();

  Object& ball = place(scene::createObject("Ball"), {2, 0.6F, 3}, {0, 0, 0});
  art::addBall(ball);
  tween::rotateBy(ball, {360, 0, 0}, {.seconds = 3, .ease = tween::Ease::Linear, .loop = tween::Loop::Restart});
  Object& upright = ball.addChild("Shadow");
  upright.add<Shadow>();
  Object& spot = upright.addChild();
  // Under the -90 degrees about x that Shadow gives the parent, local -z points down, so the spot
  // lies 0.6 below the ball's centre, at height 0; the local 90 degrees cancel the parent's turn.
  spot.setLocalPosition({0, 0, -ball.position().y});
  spot.setLocalRotation(fromEuler({90, 0, 0}));
  art::addBlobShadow(spot, 2 * pitch::kBallRadius);
  addBenchTitle("Scenery", "");
}

}  // namespace

void registerMatchLegacy() {
  registerCameras();
  scene::registerScene(scenes::kTesting, buildTestingScene);
  scene::registerScene(scenes::kTouchControls, buildTouchControlsScene);
  scene::registerScene(scenes::kShootTest, buildShootTestScene);
  scene::registerScene(scenes::kGKHandler, buildKeeperScene);
  scene::registerScene(scenes::kScenery, buildSceneryScene);
  scene::registerTemplate(templates::kSummaryPanel, buildSummaryPanel);
  scene::registerTemplate(templates::kRemoveBreakTimeVideoDialog, buildRemoveAdsDialog);

  // Older names, which the components here still ask for
  scene::registerScene(scenes::kMainMenu, buildMenuScene);
  scene::registerTemplate(templates::kMatchEndMenuQuick, buildMatchEndMenu);
}

}  // namespace dunmarra
