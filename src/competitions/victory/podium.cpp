#include "art/stadium/palette.h"
#include "art/stadium/props.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"
#include "competitions/victory/ceremony.h"
#include "platform/render/effects.h"
#include "platform/render/sprites.h"
#include "competitions/shared/teams.h"

namespace dunmarra::ceremony {
namespace {

using namespace art;
using namespace art::shapes;

constexpr int kSides = 48;
constexpr float kArchDepth = 2.3F;
constexpr float kArchRadius = 3.35F;
constexpr float kCrestHeight = kBackStep + kArchRadius + 0.15F;

/// A round step, which `stretch` makes oval.
struct Step {
  float z;
  float radius;
  float stretch;
  float height;
};

constexpr Step kSteps[] = {
    {0.5F, 2.3F, 1.6F, kFrontStep}, {-0.35F, 0.62F, 1, kCaptainStep}, {1.65F, 0.95F, 3.6F, kBackStep}};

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
    addRing(mesh, step, {{-step.radius, 0}, {-0.04F, 0}}, rgb(0x2A62D0));
    addRing(mesh, step, {{0, -0.05F}, {0, -step.height}}, rgb(0x1A3878));
  }
  return mesh;
}

std::vector<Vec3> arch(float radius) {
  constexpr int kPoints = 33;
  std::vector<Vec3> path{{-radius, 0, kArchDepth}};
  for (int i = 0; i < kPoints; ++i) {
    const float angle = kPi * static_cast<float>(i) / (kPoints - 1);
    path.emplace_back(-radius * std::cos(angle), kBackStep + radius * std::sin(angle), kArchDepth);
  }
  path.emplace_back(radius, 0, kArchDepth);
  return path;
}

MeshData buildGilding() {
  MeshData mesh;
  for (const Step& step : kSteps) {
    addRing(mesh, step, {{-0.04F, 0}, {0, 0}, {0.012F, -0.025F}, {0, -0.05F}}, palette::kGold);
  }
  addTube(mesh, arch(kArchRadius), 0.09F, palette::kGold, 8);
  return mesh;
}

/// A fan of rays within the arch, which sets the team off from the crowd.
MeshData buildBackcloth() {
  const std::vector<Vec3> rim = arch(kArchRadius);
  const Vec3 hub{0, kBackStep + 0.9F, kArchDepth};
  MeshData mesh;
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    const bool light = (i / 2) % 2 == 0;
    addFace(mesh, {rim[i], rim[i + 1], hub, hub}, rgb(light ? 0x16357F : 0x0C1D4D), rgb(light ? 0x58B4FF : 0x2F7BEA));
  }
  addFace(mesh, {hub, hub, rim.back(), rim.front()}, rgb(0x2F7BEA), rgb(0x0C1D4D));
  return mesh;
}

MeshData buildLamps() {
  MeshData mesh;
  for (const Vec3 lamp : arch(kArchRadius - 0.27F)) {
    if (lamp.y > 0) addPicture(mesh, panel(lamp - kForward * 0.05F, -kForward, Vec2(0.36F)), {0, 0, 1, 1});
  }
  return mesh;
}

MeshData buildCrest() {
  MeshData mesh;
  addPicture(mesh, panel({0, kCrestHeight, kArchDepth - 0.15F}, -kForward, Vec2(1.6F)), {0, 0, 1, 1});
  return mesh;
}

Image paintSpark() {
  return Image::fromSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-8 -8 16 16">
    <radialGradient id="g" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="8"><stop offset="0.3" stop-color="#FFF"/>
    <stop offset="0.45" stop-color="#FFF" stop-opacity="0.4"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>
    </radialGradient><circle r="8" fill="url(#g)"/></svg>)svg",
                        32, 32);
}

Material sparkMaterial(Color color) {
  return {.shader = "unlit",
          .texture = sharedTexture<paintSpark>(),
          .color = color,
          .blend = Blend::Additive,
          .twoSided = true};
}

void addFountain(Object& object) {
  object.add<ParticleSystem>(ParticleOptions{.material = makeMaterial(sparkMaterial(kWhite)),
                                             .colors = {rgb(0xFFB52E), rgb(0xFFD970), rgb(0xFFF4D0)},
                                             .perSecond = 330,
                                             .spreadDegrees = 7,
                                             .speed = {5, 9.6F},
                                             .lifeSeconds = {0.7F, 1.25F},
                                             .size = {0.08F, 0.2F},
                                             .gravity = {0, -8.5F, 0},
                                             .ignoreTimeScale = true});
}

void addCrest(Object& object) {
  const auto picture = std::make_shared<Texture>([team = ownTeam()] { return sprites::paint(team, 384, 384); });
  show(object, sharedMesh<buildCrest>(), {.shader = "unlit", .texture = picture, .blend = Blend::Cutout});
}

}  // namespace

void addPodium(Object& place) {
  show(place.addChild("Steps"), sharedMesh<buildSteps>(), {.gloss = 0.3F});
  show(place.addChild("Gilding"), sharedMesh<buildGilding>(), {.shader = "polished"});
  show(place.addChild("Backcloth"), sharedMesh<buildBackcloth>(), {.shader = "unlit", .twoSided = true});
  show(place.addChild("Lamps"), sharedMesh<buildLamps>(), sparkMaterial(rgb(0xFFE6A0)));
  addCrest(place.addChild("Crest"));
  for (const float side : {-1.0F, 1.0F}) {
    Object& fountain = place.addChild("Fountain");
    fountain.setLocalPosition({side * (kArchRadius + 0.55F), 0, kArchDepth - 0.4F});
    addFountain(fountain);
  }
  Object& confetti = place.addChild("Confetti");
  confetti.setLocalPosition({0, 6.5F, 1});
  addConfetti(confetti, 5);
}

}  // namespace dunmarra::ceremony
