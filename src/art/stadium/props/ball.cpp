#include "art/stadium/palette.h"
#include "art/stadium/pitch.h"
#include "art/stadium/props.h"
#include "art/stadium/shapes.h"
#include "art/stadium/shared_art.h"
#include "platform/render/camera.h"
#include "platform/render/effects.h"

namespace dunmarra::art {
namespace {

using pitch::kBallRadius;

struct Panel {
  Vec3 centre;
  bool pentagon;
};

/// Twelve pentagons at the corners of an icosahedron, and twenty hexagons on its faces.
std::vector<Panel> ballPanels() {
  constexpr float kGoldenRatio = 1.618034F;
  std::vector<Panel> panels;
  const auto addTurns = [&panels](Vec3 v, bool pentagon) {
    for (const Vec3 turned : {v, Vec3{v.y, v.z, v.x}, Vec3{v.z, v.x, v.y}}) {
      panels.push_back({glm::normalize(turned), pentagon});
    }
  };
  for (const float a : {-1.0F, 1.0F}) {
    for (const float b : {-1.0F, 1.0F}) {
      addTurns({0, a, b * kGoldenRatio}, true);
      addTurns({0, a * kGoldenRatio, b / kGoldenRatio}, false);
      for (const float c : {-1.0F, 1.0F}) panels.push_back({glm::normalize(Vec3{a, b, c}), false});
    }
  }
  return panels;
}

Color leatherAt(Vec3 direction, const std::vector<Panel>& panels) {
  // A pentagon lies a little farther from the middle than a hexagon, which makes it the smaller panel.
  constexpr float kPentagonWeight = 0.974F;
  float nearest = -1;
  float second = -1;
  bool pentagon = false;
  for (const Panel& panel : panels) {
    const float nearness = glm::dot(direction, panel.centre) * (panel.pentagon ? kPentagonWeight : 1);
    second = std::max(second, std::min(nearness, nearest));
    if (nearness > nearest) pentagon = panel.pentagon;
    nearest = std::max(nearest, nearness);
  }
  const Color seam = rgb(0x8C96AA);
  const float fromSeam = nearest - second;
  // The patches stop short of their seams, which keeps a distant ball mostly white.
  const float patch = pentagon ? clamp01((fromSeam - 0.028F) / 0.014F) : 0;
  return mix(seam, mix(kWhite, palette::kNavy, patch), clamp01(fromSeam / 0.014F));
}

Image paintBall() {
  const std::vector<Panel> panels = ballPanels();
  Image image(256, 128);
  for (int y = 0; y < image.height; ++y) {
    const Vec3 meridian = shapes::compass(180 * (y + 0.5F) / image.height);
    for (int x = 0; x < image.width; ++x) {
      const Vec3 direction = withY(shapes::compass(360 * (x + 0.5F) / image.width) * meridian.x, meridian.z);
      image.setPixel(x, y, leatherAt(direction, panels));
    }
  }
  return image;
}

MeshData buildBall() {
  constexpr int kRings = 12;
  std::array<Vec2, kRings + 1> outline{};
  for (int ring = 0; ring <= kRings; ++ring) {
    const Vec3 point = shapes::compass(180.0F * ring / kRings) * kBallRadius;
    outline[ring] = {point.x, point.z};
  }
  MeshData mesh;
  shapes::addLathe(mesh, outline, kWhite, 2 * kRings);
  return mesh;
}

/// Draws the ball larger than life from afar, where it would be a few pixels wide, and lifts it by as much so that it
/// still rests on the grass.
class Magnifier : public Component {
 public:
  void onLateFrame() override {
    constexpr float kTrueSizeDistance = 5;
    constexpr float kGrowthPerUnit = 0.031F;
    constexpr float kLargest = 2;
    constexpr float kLongLensDegrees = 25;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 centre = object().parent()->position();
    // A very long lens brings it near.
    const float zoom = std::min(camera->fieldOfView / kLongLensDegrees, 1.0F);
    const float distance = glm::distance(centre, camera->object().position()) * zoom;
    const float scale = std::clamp(1 + (distance - kTrueSizeDistance) * kGrowthPerUnit, 1.0F, kLargest);
    object().setLocalScale(Vec3{scale});
    object().setPosition(centre + kUp * (kBallRadius * (scale - 1)));
  }
};

}  // namespace

void addBall(Object& object) {
  Object& leather = object.addChild("Leather");
  show(leather, sharedMesh<buildBall>(), {.shader = "floodlit", .texture = sharedTexture<paintBall>()});
  if (!object.getInParents<Stage>()) leather.add<Magnifier>();
}

void addBallTrail(Object& object) {
  constexpr float kWidth = 0.55F;
  constexpr float kSeconds = 0.4F;
  const MaterialRef streak =
      makeMaterial({.shader = "streak", .color = rgb(0xFFB42E), .blend = Blend::Alpha, .twoSided = true});
  object.add<Trail>(streak, kWidth, kSeconds).setEnabled(false);
}

}  // namespace dunmarra::art
