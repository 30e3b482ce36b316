#include "art/stadium/stadium.h"

#include <fmt/format.h>

#include "art/stadium/adverts.h"
#include "art/stadium/bowl/bowl.h"
#include "art/stadium/field/field.h"
#include "art/stadium/flags.h"
#include "art/stadium/shared_art.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace dunmarra::art {
namespace {

using bowl::Section;

/// Calms the crowd after a cheer and rolls the adverts on.
class Atmosphere : public Component {
 public:
  Atmosphere(MaterialRef fans, MaterialRef adverts) : fans_(std::move(fans)), adverts_(std::move(adverts)) {}

  void cheer() { cheerSecondsLeft_ = kCheerSeconds; }

  void onFrame() override {
    cheerSecondsLeft_ = std::max(0.0F, cheerSecondsLeft_ - clock::frameTime());
    fans_->parameters.x = clamp01(cheerSecondsLeft_ / kCalmingSeconds);

    advertsShown_ = std::fmod(advertsShown_ + clock::frameTime() / kAdvertSeconds, 1.0F * kAdvertCount);
    const float roll = glm::smoothstep(1 - kRollSeconds / kAdvertSeconds, 1.0F, glm::fract(advertsShown_));
    adverts_->textureOffset.y = (std::floor(advertsShown_) + roll) / kAdvertCount;
  }

 private:
  static constexpr float kCheerSeconds = 8;
  static constexpr float kCalmingSeconds = 3;
  static constexpr float kAdvertSeconds = 14;
  static constexpr float kRollSeconds = 0.5F;

  MaterialRef fans_;
  MaterialRef adverts_;
  float cheerSecondsLeft_ = 0;
  float advertsShown_ = 0;
};

using HiddenFrom = bool (*)(Vec3 camera);

/// Takes its object's child out of the picture while the camera is in certain places.
class Cutaway : public Component {
 public:
  explicit Cutaway(HiddenFrom hiddenFrom) : hiddenFrom_(hiddenFrom) {}

  // The one call that comes after every camera's move, so that not even the first picture after a cut is blocked.
  void onOverlay() override {
    const Camera* camera = Camera::main();
    const bool shown = !camera || !hiddenFrom_(camera->object().position());
    object().children().front()->setActive(shown);
  }

 private:
  HiddenFrom hiddenFrom_;
};

Object& addCutaway(Object& parent, std::string name, HiddenFrom hiddenFrom) {
  Object& holder = parent.addChild();
  holder.add<Cutaway>(hiddenFrom);
  return holder.addChild(std::move(name));
}

bool lowerStandObstructs(Vec3 camera) {
  constexpr float kHeadroom = 3;
  const float depth = camera.x - bowl::kCameraSideX;
  const float terrace = std::min(depth * bowl::kLowerTier.step.y / bowl::kLowerTier.step.x, bowl::kLowerTier.back().y);
  return depth > 0 && camera.y < terrace + kHeadroom;
}

bool upperStandObstructs(Vec3 camera) {
  const bool aboveRoof = camera.y > bowl::kRoofLip.y;
  return camera.x > bowl::kCameraSideX + bowl::kRoofLip.x && !aboveRoof;
}

bool technicalAreaObstructs(Vec3 camera) {
  constexpr float kClearHeight = 5;
  return camera.x < pitch::kTunnelX && camera.y < kClearHeight &&
         std::abs(camera.z) < field::kTechnicalAreaHalfWidth + 3;
}

bool townOutOfSight(Vec3 camera) {
  constexpr float kHighestMatchCamera = 18;
  const Vec2 outerWall = Vec2{bowl::kCameraSideX, bowl::kEndZ} + bowl::kRoofBack.x;
  return camera.y < kHighestMatchCamera && std::abs(camera.x) < outerWall.x && std::abs(camera.z) < outerWall.y;
}

struct StandMaterials {
  MaterialRef structure = makeMaterial({.shader = "unlit", .order = 2});
  MaterialRef seats = makeMaterial(bowl::seatMaterial());
  MaterialRef boxes = makeMaterial(bowl::boxMaterial());
  MaterialRef fans = makeMaterial(bowl::crowdMaterial());
  MaterialRef adverts = makeMaterial(advertMaterial());
};

template <Section kSection>
void addStand(Object& structure, Object& crowd, const StandMaterials& materials) {
  show(structure, sharedMesh<bowl::buildStands, kSection>(), materials.structure);
  show(structure, sharedMesh<bowl::buildSeats, kSection>(), materials.seats);
  if (kSection != Section::CameraSideLower) {
    show(structure, sharedMesh<bowl::buildBoxes, kSection>(), materials.boxes);
    show(structure, sharedMesh<bowl::buildRibbon, kSection>(), materials.adverts);
  }
  show(crowd, sharedMesh<bowl::buildCrowd, kSection>(), materials.fans);
}

template <Section kSection>
void addCameraSideStand(Object& root, Object& crowd, const StandMaterials& materials, HiddenFrom hiddenFrom) {
  addStand<kSection>(addCutaway(root, "Stand", hiddenFrom), addCutaway(crowd, "Fans", hiddenFrom), materials);
}

void addLight(Object& object) {
  // From over the match camera's shoulder, so that the players' lit sides are the ones that show. The ambient
  // light is strong because there are floodlights on every side.
  object.setRotation(lookRotation({-0.55F, -0.8F, -0.25F}));
  auto& light = object.add<Light>();
  light.key = rgb(0x8E897C);
  light.sky = rgb(0xB4BACB);
  light.ground = rgb(0x8A967E);
}

/// Sways slowly round the centre circle, looking over the pitch at the sunset.
class Drift : public Component {
 public:
  void onStart() override { onFrame(); }

  void onFrame() override {
    constexpr double kSwaySeconds = 110;
    // At its fastest the view moves by under a pixel a tick, so that three ticks can share a picture and the menus
    // over it answer sooner. Slower, as it turns back, more ticks can with no more lag, up to where the flags in
    // the crowd would be seen to wave in steps.
    constexpr double kFastestRedrawTicks = 3;
    constexpr double kLongestRedrawTicks = 6;
    // By the run's own clock, so that the view carries on from one menu scene to the next.
    const double phase = clock::realSeconds() / kSwaySeconds * 2 * kPi;
    const Vec3 heading = shapes::compass(-58 - 34 * static_cast<float>(std::sin(phase)));
    object().setPosition(withY(heading * -pitch::kHalfWidth, 5));
    object().setRotation(lookRotation(withY(heading, 0.085F)));
    const double speed = std::abs(std::cos(phase));
    // In whole ticks, since a picture stands for whole ticks.
    const double redrawTicks = std::floor(std::min(kFastestRedrawTicks / std::max(speed, 1e-3), kLongestRedrawTicks));
    object().get<Camera>()->redrawSeconds = static_cast<float>(redrawTicks) * clock::kTickSeconds;
  }
};

}  // namespace

void registerStadium() {
  for (int number = 1; number <= field::kMowingPatternCount; ++number) {
    textures::define(fmt::format("GroundTextures/ground{}", number),
                     [number] { return field::paintMowingPattern(number); }, {.repeat = true});
  }
}

Stadium buildStadium() {
  Object& root = scene::createObject("Stadium");
  Object& crowd = root.addChild("Crowd");
  crowd.setTag("Crowd");
  const StandMaterials materials;
  root.add<Atmosphere>(materials.fans, materials.adverts);
  addLight(root.addChild("Light"));

  addStand<Section::Main>(root, crowd, materials);
  addCameraSideStand<Section::CameraSideLower>(root, crowd, materials, lowerStandObstructs);
  addCameraSideStand<Section::CameraSideUpper>(root, crowd, materials, upperStandObstructs);
  show(crowd, sharedMesh<bowl::buildCrowdFlags>(), flagMaterial());
  bowl::addFloodlights(root);
  bowl::addSky(root);
  bowl::addTown(addCutaway(root, "Town", townOutOfSight));

  field::addMarkings(root);
  field::addGoals(root);
  field::addCornerFlags(root);
  field::addSurround(root, materials.adverts);
  field::addTechnicalArea(addCutaway(root, "Technical area", technicalAreaObstructs), materials.fans);
  return {root, crowd, field::addGrass(root)};
}

void cheer() {
  if (auto* atmosphere = scene::find<Atmosphere>()) atmosphere->cheer();
}

void buildStadiumBackdrop() {
  buildStadium();
  Object& camera = scene::createObject("Backdrop camera");
  camera.setTag("MainCamera");
  auto& view = camera.add<Camera>();
  view.fieldOfView = 48;
  camera.add<Drift>();
}

}  // namespace dunmarra::art
