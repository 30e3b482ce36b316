/*
 * Stages two cut-scenes with doubles of the players. The intro has a scene of its own: a flight
 * over the stadium, then the walk out, after which mycutscene loads the match. The line-up belongs
 * to the match and borrows the game's camera, so it is built disabled and left with the game. In
 * both, the hook is made before the letterbox, whose handler is bound to it, and the letterbox
 * before the captions, which need its frame.
 */
#include "match/ui/cut_scenes/cut_scenes.h"

#include "art/footballer/clips.h"
#include "art/footballer/footballer.h"
#include "art/stadium/pitch.h"
#include "art/stadium/stadium.h"
#include "match/play/actors/clips.h"
#include "match/play/pitch/cast.h"
#include "match/play/pitch/formations.h"
#include "match/play/tags.h"
#include "match/ui/cut_scenes/captions.h"
#include "match/ui/cut_scenes/cut_scene_hooks.h"
#include "platform/cut_scene/cut_scene.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

using art::Detail;
using pitch::kTunnelX;

constexpr int kTeamSize = kOutfieldPlayers + 1;
constexpr float kFacingPitch = 90;

// A figure seen close costs as many triangles as five others, so only the few nearest to the camera are.

// The walk out, in two files along x
constexpr float kLeaderX = kTunnelX + 1.5F;
constexpr float kDoorwayX = kTunnelX - 5.2F;
constexpr float kFileZ = 0.65F;
constexpr float kFileGap = 2.1F;
constexpr int kWalkersSeenClose = 1;

// The line-up, along z
constexpr float kLineX = kTunnelX + 11;
constexpr float kLineGap = 0.95F;
// The captains stand 2.6 apart around z = 0, and their teams stretch outwards from them.
constexpr float kCaptainZ = 1.3F;
constexpr int kLinedUpSeenClose = 3;

/// Waits unseen behind the tunnel's doorway until his turn comes. The figure is the child of its object.
class Walker : public Component {
 public:
  void onFrame() override {
    object().moveBy(object().forward() * (art::moves::kWalkingPace * clock::frameTime()));
    // Only the figure is switched, so its object goes on walking while nobody sees it.
    object().children().front()->setActive(object().position().x > kDoorwayX);
  }
};

class Applause : public Component {
 public:
  void onStart() override { art::cheer(); }
};

Object& addSpot(Object& parent, Vec3 place, float yaw) {
  Object& spot = parent.addChild();
  spot.setPosition(place);
  spot.setEulerAngles({0, yaw, 0});
  return spot;
}

/// A double of a player of the match. The keeper comes second, after the captain.
void addDouble(Object& object, Side side, int place, Detail detail, std::string_view clip) {
  const bool user = side == Side::User;
  art::Figure figure{.kit = art::keeperKit(user ? art::KeeperColours::Own : art::KeeperColours::Opponent),
                     .shirtNumber = 1};
  // Place 1 keeps the keeper from above. The captain at place 0 asks for figure 0, where the max
  // stops him from asking for -1, and after the keeper the count is one behind: place 2 asks for
  // figure 1, and place 3 for figure 2.
  if (place != 1) figure = figureOf(side, std::max(0, place - 1));
  figure.detail = detail;
  art::addFootballer(object, figure);
  Animation& animation = *object.get<Animation>();
  animation.play(clip);
  // A random phase, so that figures with the same clip do not move in step.
  animation.setNormalizedTime(clip, rng::looks().range(0.0F, 1.0F));
}

float signOf(Side side) {
  return side == Side::User ? 1 : -1;
}

void addDancers(Object& parent) {
  constexpr int kEachSide = 3;
  constexpr int kShirt = 7;
  const art::Kit kit = art::makeKit(kShirt, 2, 1);
  Object& troupe = parent.addChild("Dancers");
  troupe.add<DancingGirlsManager>();
  for (int i = 0; i < kEachSide; ++i) {
    for (const float side : {-1.0F, 1.0F}) {
      const auto along = static_cast<float>(i);
      // The pairs spread as they come forward: the first stands 1.6 in front of the tunnel and 3.2
      // to the side, the last 3 in front and 5.8 to the side.
      const Vec3 place{kTunnelX + 1.6F + along * 0.7F, 0, side * (3.2F + along * 1.3F)};
      art::addFootballer(addSpot(troupe, place, kFacingPitch + side * 20),
                         {.kit = kit, .shirtNumber = 12, .look = 3 * i});
    }
  }
}

Object& buildWalkOut() {
  Object& root = scene::createObject("Walk out");
  root.add<Applause>();
  addDancers(root);
  for (const Side side : {Side::User, Side::Computer}) {
    for (int place = 0; place < kTeamSize; ++place) {
      Object& walker =
          addSpot(root, {kLeaderX - static_cast<float>(place) * kFileGap, 0, signOf(side) * kFileZ}, kFacingPitch);
      walker.add<Walker>();
      addDouble(walker.addChild(), side, place, place < kWalkersSeenClose ? Detail::CloseUp : Detail::Pitch,
                clip::kWalk);
      // Walker decides this again in its frames, but the start needs it already. Place 3 begins at
      // kTunnelX - 4.8, which is in front of the doorway at kTunnelX - 5.2, and is seen; place 4
      // begins at kTunnelX - 6.9 and is not.
      walker.children().front()->setActive(walker.position().x > kDoorwayX);
    }
  }
  return root;
}

/// Tracks along one team, towards its captain.
Shot lineUpShot(Object& root, ui::Widget& frame, Side side) {
  const float sign = signOf(side);
  Object& team = root.addChild("Team");
  for (int place = 0; place < kTeamSize; ++place) {
    const Vec3 spot{kLineX, 0, sign * (kCaptainZ + static_cast<float>(place) * kLineGap)};
    addDouble(addSpot(team, spot, kFacingPitch), side, place,
              place < kLinedUpSeenClose ? Detail::CloseUp : Detail::Pitch, "idle");
  }
  // The sign mirrors the whole path for the other team. The aim ends at z = 3.2, which is place 2
  // (1.3 + 2 * 0.95), the last of the three figures built for a close view.
  return {.seconds = 2.6F,
          .path = {{{kLineX + 4.4F, 1.25F, sign * 3.4F}, {kLineX, 1.1F, sign * 7.2F}, 32},
                   {{kLineX + 3.9F, 1.35F, sign * -0.4F}, {kLineX, 1.15F, sign * 3.2F}, 32}},
          .shows = {team, addTeamCaption(frame, side).object()}};
}

}  // namespace

void buildIntroScene() {
  art::buildStadium();
  Object& camera = buildMainCamera();
  auto& hook = camera.add<mycutscene>();
  auto& frame = addLetterbox(scene::createObject("Letterbox"), HANDLER(hook, continuetogame));

  const Shot flight{.seconds = 4.6F,
                    .path = {{{104, 54, -22}, {0, 8, 0}, 48},
                             {{42, 56, 22}, {-4, 0, 0}, 48},
                             {{26, 16, 34}, {-16, 4, 0}, 52},
                             {{6, 5, 14}, {kTunnelX, 8, -4}, 54}},
                    .ease = tween::Ease::InOutSine,
                    .shows = {addFixtureCaption(frame).object()}};
  const Shot walkOut{.seconds = 4.2F,
                     .path = {{{kTunnelX + 9.5F, 1.1F, 0.8F}, {kTunnelX, 1.7F, 0}, 34},
                              {{kTunnelX + 12.6F, 1.3F, 3.4F}, {kTunnelX + 5, 1.4F, -0.6F}, 36}},
                     .shows = {buildWalkOut()}};
  auto& cutScene = camera.add<CutScene>(*camera.get<Camera>(), std::vector{flight, walkOut});
  // The end takes the same way out as a skip.
  cutScene.ended.connect(sigc::mem_fun(hook, &mycutscene::continuetogame));
}

void buildOpeningCutScene(CoreGame& game) {
  Object& root = scene::createObject("Line-up");
  // disableMe looks for this tag to put the line-up away.
  root.setTag(tags::kCutScene);
  root.add<Applause>();
  Object& screen = root.addChild("CutSceneButton");
  auto& hook = screen.add<CutSceneButton>();
  auto& frame = addLetterbox(screen, HANDLER(hook, disableMe));

  auto& cutScene =
      root.add<CutScene>(*game.object().get<Camera>(),
                         std::vector{lineUpShot(root, frame, Side::User), lineUpShot(root, frame, Side::Computer)});
  cutScene.setEnabled(false);
  cutScene.ended.connect(sigc::mem_fun(hook, &CutSceneButton::disableMe));
  game.cutScene = cutScene;
  // The script places the same camera in its late frames, and would fight the cut-scene for it.
  game.cameraScript->setEnabled(false);
}

}  // namespace dunmarra
