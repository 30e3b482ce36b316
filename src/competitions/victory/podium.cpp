/*
 * Builds the podium's meshes: three steps with gilded rims and stars, the arch with its fan of
 * rays, and the own crest above. Steps, rims and stars all read one table of steps, and arch
 * supplies the path for the tube, the backcloth and the light show's lamps.
 */
#include "art/stadium/palette.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"
#include "competitions/shared/teams.h"
#include "competitions/victory/ceremony.h"
#include "platform/render/flat/sprites.h"

namespace dunmarra::ceremony {
namespace {

using namespace art;
using namespace art::shapes;

constexpr int kSides = 48;
constexpr float kCrestHeight = kBackStep + kArchRadius + 0.55F;

/// A round step, which `stretch` makes oval.
struct Step {
  float z;
  float radius;
  float stretch;
  float height;
};

constexpr Step kSteps[] = {
    {0.45F, 2.35F, 1.5F, kFrontStep}, {-0.9F, 0.62F, 1, kCaptainStep}, {1.65F, 0.95F, 3.6F, kBackStep}};

/// `outline` is from the step's upper edge.
void addRing(MeshData& mesh, const Step& step, std::vector<Vec2> outline, Color color) {
  for (Vec2& point : outline) point = glm::max(point + Vec2(step.radius, step.height), Vec2(0));
  MeshData ring;
  addLathe(ring, outline, color, kSides);
  mesh.append(ring, composeMatrix({0, 0, step.z}, kNoRotation, {step.stretch, 1, 1}));
}

MeshData buildSteps() {
  MeshData mesh;
  for (const Step& step : kSteps) {
    // The top stops 0.04 short of the edge and the side starts 0.05 below it. The ring in
    // buildGilding fills that gap, so its offsets have to match these.
    addRing(mesh, step, {{-step.radius, 0}, {-0.04F, 0}}, rgb(0x2A62D0));
    addRing(mesh, step, {{0, -0.05F}, {0, -step.height}}, rgb(0x1A3878));
  }
  return mesh;
}

/// On the front of a step, that far round it from its middle.
void addStar(MeshData& mesh, const Step& step, float degrees, float height, float radius) {
  const Vec3 out = compass(180 + degrees);
  const Vec3 middle = Vec3(0, height, step.z) + out * Vec3(step.stretch, 0, 1) * (step.radius + 0.02F);
  // On an oval the outward normal is not the direction from the middle, so the stretch weights z
  // here where it weighted x in the position.
  const Vec3 facing = normalized(out * Vec3(1, 0, step.stretch));
  const auto corner = [&](int i) {
    return middle + angleAxis(36.0F * static_cast<float>(i), facing) * kUp * (i % 2 == 0 ? radius : radius * 0.45F);
  };
  const Vec3 tip = middle + facing * radius * 0.25F;
  for (int i = 0; i < 10; ++i) addFace(mesh, {tip, corner(i), corner(i + 1), tip}, palette::kGold);
}

MeshData buildGilding() {
  MeshData mesh;
  for (const Step& step : kSteps) {
    addRing(mesh, step, {{-0.04F, 0}, {0, 0}, {0.012F, -0.025F}, {0, -0.05F}}, palette::kGold);
  }
  addStar(mesh, kSteps[1], 0, (kFrontStep + kCaptainStep) / 2 - 0.02F, 0.15F);
  for (const float degrees : {-58, -37, -14, 14, 37, 58}) addStar(mesh, kSteps[2], degrees, 0.68F, 0.2F);
  addTube(mesh, arch(kArchRadius), 0.09F, palette::kGold, 8);
  return mesh;
}

/// A fan of rays within the arch, which sets the team off from the crowd.
MeshData buildBackcloth() {
  const std::vector<Vec3> rim = arch(kArchRadius);
  const Vec3 hub{0, kBackStep + 0.9F, kArchDepth};
  MeshData mesh;
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    // Two segments share a shade; the 34 segments make 17 rays, and both outermost ones are light.
    const bool light = (i / 2) % 2 == 0;
    addFace(mesh, {rim[i], rim[i + 1], hub, hub}, rgb(light ? 0x16357F : 0x0C1D4D), rgb(light ? 0x58B4FF : 0x2F7BEA));
  }
  addFace(mesh, {hub, hub, rim.back(), rim.front()}, rgb(0x2F7BEA), rgb(0x0C1D4D));
  return mesh;
}

MeshData buildCrest() {
  MeshData mesh;
  addPicture(mesh, panel({0, kCrestHeight, kArchDepth - 0.15F}, -kForward, Vec2(1.6F)), {0, 0, 1, 1});
  return mesh;
}

void addCrest(Object& object) {
  // Unlike the mesh, the picture depends on the team, so it is not shared. The painter holds its
  // own copy of the code and can run after this function has returned.
  const auto picture = std::make_shared<Texture>([team = ownTeam()] { return sprites::paint(team, 384, 384); });
  show(object, sharedMesh<buildCrest>(), {.shader = "unlit", .texture = picture, .blend = Blend::Cutout});
}

}  // namespace

std::vector<Vec3> arch(float radius) {
  constexpr int kPoints = 33;
  std::vector<Vec3> path{{-radius, 0, kArchDepth}};
  // The half circle rests at the back step's height, so the path starts and ends with a straight
  // leg of 1.1. At i = 16 it reaches its top, 4.45 high for kArchRadius.
  for (int i = 0; i < kPoints; ++i) {
    const float angle = kPi * static_cast<float>(i) / (kPoints - 1);
    path.emplace_back(-radius * std::cos(angle), kBackStep + radius * std::sin(angle), kArchDepth);
  }
  path.emplace_back(radius, 0, kArchDepth);
  return path;
}

void addPodium(Object& place) {
  show(place.addChild("Steps"), sharedMesh<buildSteps>(), {.gloss = 0.3F});
  show(place.addChild("Gilding"), sharedMesh<buildGilding>(), {.shader = "polished"});
  show(place.addChild("Backcloth"), sharedMesh<buildBackcloth>(), {.shader = "unlit", .twoSided = true});
  addCrest(place.addChild("Crest"));
}

}  // namespace dunmarra::ceremony
