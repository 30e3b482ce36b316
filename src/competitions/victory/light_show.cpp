/*
 * Darkens the stadium round the podium and sets lights against it. The veil, the beams and the
 * lamps are meshes built in code and drawn unlit, while the sparks are particles from two
 * fountains. Lamps, fountains and searchlights take their depth from the arch, so they move with
 * it.
 */
#include "art/stadium/props.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"
#include "competitions/victory/ceremony.h"
#include "platform/render/effects.h"
#include "platform/scene/tween.h"

namespace dunmarra::ceremony {
namespace {

using namespace art;
using namespace art::shapes;

/// A dark veil over all but the podium and the grass round it: the stadium's lights are down.
MeshData buildDusk() {
  constexpr float kLitRadius = 4;
  // Takes in the camera.
  constexpr float kRadius = 13;
  constexpr float kAboveGrass = 0.04F;
  // Radius and height of the turned outline: a wall at radius 13 from 30 down to just above the
  // grass, then a floor inwards to radius 4.
  const Vec2 outline[] = {{kRadius, 30}, {kRadius, kAboveGrass}, {7.5F, kAboveGrass}, {kLitRadius, kAboveGrass}};
  MeshData mesh;
  addLathe(mesh, outline, rgb(0x080C3A, 0.52F), 24);
  for (Vertex& vertex : mesh.vertices) {
    // Clears the inner ring alone: its vertices lie 4 from the origin, under the limit of 5, while
    // the next ring at 7.5 keeps its 0.52. The dark thus fades in between the two.
    if (glm::length(vertex.position) < kLitRadius + 1) vertex.color.a = 0;
  }
  return mesh;
}

/// Upwards from the origin, brightest along its middle.
MeshData buildBeam() {
  constexpr float kLength = 13;
  constexpr int kRows = 8;
  std::vector<Vertex> points;
  for (int row = 0; row < kRows; ++row) {
    const float along = static_cast<float>(row) / (kRows - 1);
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
      // The beam widens from 0.25 to 1.7 on either side. Its edges are clear throughout and its
      // middle fades from 1 at the foot to 0 at the far end, so no hard outline shows.
      points.push_back({.position = {side * lerp(0.25F, 1.7F, along), along * kLength, 0},
                        .color = kWhite.withAlpha(side == 0 ? 1 - along : 0)});
    }
  }
  MeshData mesh;
  mesh.addGrid(points, kRows, 3);
  return mesh;
}

Image paintSpark() {
  return Image::fromSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-8 -8 16 16">
    <radialGradient id="g" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="8"><stop offset="0.3" stop-color="#FFF"/>
    <stop offset="0.45" stop-color="#FFF" stop-opacity="0.4"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>
    </radialGradient><circle r="8" fill="url(#g)"/></svg>)svg",
                        32, 32);
}

Material glowing(Color color, Blend blend, TextureRef texture = {}) {
  return {.shader = "unlit", .texture = std::move(texture), .color = color, .blend = blend, .twoSided = true};
}

MeshData buildLamps() {
  MeshData mesh;
  for (const Vec3 lamp : arch(kArchRadius - 0.27F)) {
    // arch begins and ends with a foot at height 0; leaving those two out gives 33 lamps along the
    // curve.
    if (lamp.y > 0) addPicture(mesh, panel(lamp - kForward * 0.05F, -kForward, Vec2(0.34F)), {0, 0, 1, 1});
  }
  return mesh;
}

void addFountain(Object& place, float side) {
  Object& fountain = place.addChild("Fountain");
  fountain.setLocalPosition({side * (kArchRadius + 0.5F), 0, kArchDepth});
  // A spark sent straight up at 10.5 against a gravity of 8.5 peaks after 1.24 seconds, about 6.5
  // high, just within the longest life of 1.3.
  fountain.add<ParticleSystem>(
      ParticleOptions{.material = makeMaterial(glowing(kWhite, Blend::Alpha, sharedTexture<paintSpark>())),
                      .colors = {rgb(0xFFA51E), rgb(0xFFCF4A), rgb(0xFFF2C0)},
                      .perSecond = 420,
                      .spreadDegrees = 6,
                      .speed = {5, 10.5F},
                      .lifeSeconds = {0.7F, 1.3F},
                      .size = {0.06F, 0.16F},
                      .gravity = {0, -8.5F, 0}});
}

void addSearchlight(Object& place, float x, Color color, float sweepSeconds) {
  constexpr float kLeanPerUnit = -13;
  Object& light = place.addChild("Searchlight");
  light.setLocalPosition({x, 0, kArchDepth + 1});
  show(light, sharedMesh<buildBeam>(), glowing(color, Blend::Additive));
  // The lean grows with x and turns with its sign: at 2.9 the beam swings between -37.7 and -7.5
  // degrees, so both sides lean outwards.
  light.add<tween::RotationTween>(
      Vec3{0, 0, x * kLeanPerUnit}, Vec3{0, 0, x * kLeanPerUnit / 5},
      tween::Options{.seconds = sweepSeconds, .ease = tween::Ease::InOutSine, .loop = tween::Loop::PingPong});
}

}  // namespace

void addLightShow(Object& place) {
  Material dusk = glowing(kWhite, Blend::Alpha);
  dusk.order = -1;
  show(place.addChild("Dusk"), sharedMesh<buildDusk>(), dusk);
  show(place.addChild("Lamps"), sharedMesh<buildLamps>(),
       glowing(rgb(0xFFE08A), Blend::Alpha, sharedTexture<paintSpark>()));

  for (const float side : {-1.0F, 1.0F}) {
    addFountain(place, side);
    addSearchlight(place, side * 2.9F, rgb(0x5AA8FF, 0.9F), 2.6F);
    addSearchlight(place, side * 1.5F, rgb(0xFFD98A, 0.9F), 3.7F);
  }
  Object& confetti = place.addChild("Confetti");
  confetti.setLocalPosition({0, 6.5F, 2});
  addConfetti(confetti, 4);
}

}  // namespace dunmarra::ceremony
