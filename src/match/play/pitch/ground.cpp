#include "match/play/pitch/ground.h"

#include "art/stadium/pitch.h"
#include "match/play/pitch/triggers.h"
#include "match/play/tags.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

// An end is laid out about the middle of its goal line, with +z pointing into the pitch.
namespace dunmarra {
namespace {

using namespace pitch;

/// Higher than any ball flies, and deeper than any collider reaches.
constexpr float kSky = 40;
constexpr float kDeep = -2;
constexpr float kWallThickness = 4;
/// More than a fast ball moves in a step, or a carried one sticks out in front of its carrier.
constexpr float kNetThickness = 0.6F;
constexpr float kBoardsX = kHalfWidth + kSurround;
constexpr float kBoardsZ = kHalfLength + kSurround;
constexpr float kPostX = kGoalHalfWidth + kPostRadius;
constexpr float kBarY = kGoalHeight + kPostRadius;
/// A ball touches what begins this far beyond a line once it is wholly over it.
constexpr float kOver = 2 * kBallRadius;
/// A corner's taker stands behind the goal line, clear of the flag, with the ball in the arc in front of him.
constexpr float kCornerX = kHalfWidth - 0.55F;
constexpr float kCornerZ = -0.4F;

/// What the computer's shots and the power run are aimed at: well inside a post, since the keeper has the middle.
/// Half the team aims inside the other post, so that the keeper has to go either way.
const Vec3 kAimPoint{2.15F, 0, -0.3F};
const Vec3 kOtherAimPoint{-kAimPoint.x, kAimPoint.y, kAimPoint.z};

// Players stay upright by themselves, so the grass need not carry them.
const ColliderOptions kGrass{.friction = 0.22F, .bounciness = 0.85F, .meets = group::kBall};
const ColliderOptions kBoards{.bounciness = 0.25F, .meets = group::kBall | group::kPlayer};
const ColliderOptions kNet{.friction = 1.5F, .bounciness = 0.08F, .meets = group::kBall | group::kPlayer};
const ColliderOptions kFrame{.friction = 0.3F, .bounciness = 0.9F, .meets = group::kBall};
const ColliderOptions kLine{.trigger = true, .meets = group::kBall | group::kPlayer};

/// Between two opposite corners.
void addBox(Object& object, Vec3 from, Vec3 to, ColliderOptions options) {
  options.center = (from + to) / 2.0F;
  object.add<BoxCollider>(glm::abs(to - from), options);
}

Object& addScenery(Object& parent, std::string name) {
  Object& scenery = parent.addChild(std::move(name));
  scenery.setTag(tags::kScenery);
  return scenery;
}

Object& addSpot(Object& end, std::string name, Vec3 place) {
  Object& spot = end.addChild(std::move(name));
  spot.setLocalPosition(place);
  return spot;
}

void addFrame(Object& end) {
  Object& frame = addScenery(end, "Frame");
  ColliderOptions options = kFrame;
  for (const float x : {-kPostX, kPostX}) {
    options.center = {x, kGoalHeight / 2, 0};
    frame.add<CapsuleCollider>(kPostRadius, kGoalHeight + 4 * kPostRadius, Axis::Y, options);
  }
  options.center = {0, kBarY, 0};
  frame.add<CapsuleCollider>(kPostRadius, 2 * (kPostX + kPostRadius), Axis::X, options);
  frame.add<MaterialSound>();
}

void addNet(Object& end) {
  Object& net = addScenery(end, "Net");
  constexpr float kFront = -kPostRadius;
  constexpr float kBack = -kGoalDepth - kNetThickness;
  // Only the back is thick: a shot just wide or just high must not bounce off thin air.
  constexpr float kSkin = 2 * kPostRadius;
  for (const float side : {-1.0F, 1.0F}) {
    addBox(net, {side * kGoalHalfWidth, kDeep, kFront}, {side * (kGoalHalfWidth + kSkin), kGoalHeight, kBack}, kNet);
  }
  addBox(net, {-kPostX, kGoalHeight, kFront}, {kPostX, kGoalHeight + kSkin, kBack}, kNet);
  addBox(net, {-kPostX, kDeep, -kGoalDepth}, {kPostX, kGoalHeight, kBack}, kNet);
}

Goal& addGoal(Object& end) {
  Object& goal = end.addChild("Goal");
  // Clear of the side nets, so that a ball pressed against them from outside is no goal.
  constexpr float kHalfSpan = kGoalHalfWidth - kBallRadius;
  addBox(goal, {-kHalfSpan, kDeep, -kOver}, {kHalfSpan, kGoalHeight - kBallRadius, -kGoalDepth + kBallRadius},
         {.trigger = true, .meets = group::kBall});
  return goal.add<Goal>();
}

Corner_Script& addGoalLine(Object& end, GoalMouth mouth) {
  Object& line = end.addChild("GoalLine");
  constexpr float kWide = kBoardsX + kWallThickness;
  constexpr float kFar = -kSurround - kWallThickness;
  if (mouth == GoalMouth::GoesOut) {
    addBox(line, {-kWide, kDeep, -kOver}, {kWide, kSky, kFar}, kLine);
  } else {
    constexpr float kBeside = kPostX + kPostRadius;
    for (const float side : {-1.0F, 1.0F})
      addBox(line, {side * kBeside, kDeep, -kOver}, {side * kWide, kSky, kFar}, kLine);
    addBox(line, {-kBeside, kBarY + kPostRadius, -kOver}, {kBeside, kSky, kFar}, kLine);
    addBox(line, {-kBeside, kDeep, -kGoalDepth - kNetThickness}, {kBeside, kSky, kFar}, kLine);
  }
  return line.add<Corner_Script>(end.toWorld({-kCornerX, 0, kCornerZ}), end.toWorld({kCornerX, 0, kCornerZ}));
}

Area& addArea(Object& end) {
  Object& area = end.addChild("PenaltyArea");
  addBox(area, {-kPenaltyAreaHalfWidth, kDeep, 0}, {kPenaltyAreaHalfWidth, kSky, kPenaltyAreaDepth},
         {.trigger = true, .meets = group::kBall | group::kKeeper});
  return area.add<Area>();
}

}  // namespace

void buildGround() {
  Object& ground = scene::createObject("Ground");
  constexpr float kOuterX = kBoardsX + kWallThickness;
  constexpr float kOuterZ = kBoardsZ + kWallThickness;
  addBox(ground.addChild("Floor"), {-kOuterX, kDeep, -kOuterZ}, {kOuterX, 0, kOuterZ}, kGrass);

  Object& boards = addScenery(ground, "Boards");
  for (const float side : {-1.0F, 1.0F}) {
    addBox(boards, {side * kBoardsX, kDeep, -kOuterZ}, {side * kOuterX, kSky, kOuterZ}, kBoards);
    addBox(boards, {-kOuterX, kDeep, side * kBoardsZ}, {kOuterX, kSky, side * kOuterZ}, kBoards);

    Object& line = ground.addChild("TouchLine");
    addBox(line, {side * (kHalfWidth + kOver), kDeep, -kHalfLength}, {side * kOuterX, kSky, kHalfLength}, kLine);
    line.add<Side_Script>();
  }
}

CoreGame::End buildEnd(Towards end, GoalMouth mouth) {
  const Vec3 outwards = kForward * static_cast<float>(end);
  Object& root = scene::createObject("End");
  root.setPosition(outwards * kHalfLength);
  root.setRotation(lookRotation(-outwards));
  addFrame(root);
  addNet(root);
  return {.goalTrigger = addGoal(root),
          .cornerTrigger = addGoalLine(root, mouth),
          .areaTrigger = addArea(root),
          .goalPosition = addSpot(root, "GoalPosition", kAimPoint),
          .otherGoalPosition = addSpot(root, "OtherGoalPosition", kOtherAimPoint),
          .saquePorteria = addSpot(root, "GoalKickSpot", {0, kBallRadius, kGoalAreaDepth})};
}

}  // namespace dunmarra
