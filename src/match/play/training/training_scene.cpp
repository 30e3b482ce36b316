/*
 * Builds the training pitch and, on top of it, the tutorial. buildTrainingGround makes the
 * director first, since the ball is built from it, and then five of the user's players who share
 * one goal to attack. buildTrainingScene adds the camera script, the guides, the goal's markers
 * and the HUD. The guides place themselves anew in their late frames, from whoever the ball names
 * as its input player.
 */
#include "match/play/training/training_scene.h"

#include <array>

#include "art/stadium/pitch.h"
#include "art/stadium/props.h"
#include "art/stadium/stadium.h"
#include "match/play/pitch/cast.h"
#include "match/play/tags.h"
#include "match/ui/camera_script.h"
#include "platform/scene/scene.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

// They attack towards -z. The last is nearest to the ball and so has the stick; whichever way he faces with it, a
// team-mate is in front of him.
const std::array<Vec3, 5> kPlaces{{{-3, 0, -12}, {-11, 0, -4}, {5, 0, -7}, {-4, 0, 12}, {0, 0, 6}}};

/// Lies at the controlled player's feet and points at something.
class Guide : public Component {
 public:
  Guide(Ball& ball, Object& target) : ball_(ball), target_(target) {}

  // Placed at once, so that a guide switched on again does not first show where it was left.
  void onEnable() override { onLateFrame(); }

  void onLateFrame() override {
    constexpr float kNudge = 0.25F;
    constexpr float kNudgeRadiansPerSecond = 6;
    if (!ball_->inputPlayer) return;
    // Starting again from his feet keeps the nudge from adding up over the frames: the arrow
    // swings up to 0.25 forwards and back along its own direction, about once a second (2 pi / 6 =
    // 1.05). Both heights are set to 0, so it stays level.
    object().setPosition(withY(ball_->inputPlayer->position(), 0));
    object().lookAt(withY(target_->position(), 0));
    object().moveBy(object().forward() * kNudge *
                    std::sin(static_cast<float>(clock::gameSeconds()) * kNudgeRadiansPerSecond));
  }

 private:
  Handle<Ball> ball_;
  Handle<Object> target_;
};

Object& buildGuide(Ball& ball, Object& target) {
  Object& arrow = scene::createObject("Arrow");
  arrow.add<Guide>(ball, target);
  art::addGuideArrow(arrow);
  return arrow;
}

}  // namespace

CoreTraining& buildTrainingGround() {
  team_kits::dressOwnTeam();
  CoreTraining& director = buildMainCamera().add<CoreTraining>();
  art::buildStadium();
  buildBall(director);
  buildGround();
  buildEnd(Towards::Plus, GoalMouth::GoesOut);
  const CoreGame::End attacked = buildEnd(Towards::Minus, GoalMouth::GoesOut);
  for (int index = 0; index < std::ssize(kPlaces); ++index) {
    Player& player = buildPlayer(Side::User, index);
    player.placeAt(kPlaces[index]);
    player.face({0, 0, 0});
    player.initialPosition = kPlaces[index];
    player.goalPosition = attacked.goalPosition;
  }
  // Nobody can be selected in the first second.
  scene::findWithTag(tags::kSelectionMarker)->setPosition(kPlaces.back());
  return director;
}

void buildTrainingScene() {
  CoreTraining& director = buildTrainingGround();
  director.object().add<Camera_Script>();
  Ball& ball = *director.ball;
  // Any player will do, as all five were given the same goalPosition.
  Object& goal = *scene::find<Player>()->goalPosition->parent();

  auto& tutorial = scene::createObject("Tutorial").add<PlayerTrainingManager>();
  tutorial.arrow = buildGuide(ball, ball.object());
  tutorial.shootArrow = buildGuide(ball, goal);
  tutorial.goalCube = scene::createObject("goalCube");
  tutorial.goalCube->setPosition({0, 0, pitch::kPenaltyAreaDepth - pitch::kHalfLength});

  tutorial.goalPointer = scene::createObject("Defensive end");
  tutorial.goalPointer->setPosition({0, 0, pitch::kPenaltySpotDistance - pitch::kHalfLength});
  Object& zone = tutorial.goalPointer->addChild("Zone");
  // The centre lies half an area's depth from the goal line, and the zone reaches as far again
  // both ways: from the goal line to the edge where goalCube lies. As a child of the goal pointer
  // it comes and goes with it.
  zone.setPosition({0, 0, pitch::kPenaltyAreaDepth / 2 - pitch::kHalfLength});
  art::addTargetZone(zone, {pitch::kPenaltyAreaHalfWidth, pitch::kPenaltyAreaDepth / 2});
  // Comes last, because it hangs a pin on goalPointer.
  buildTrainingHud(director, tutorial);
}

}  // namespace dunmarra
