/*
 * Adds particle showers to a scene object. Confetti is emitted from the given object and grows
 * with the width asked for, while snow gets a child object that follows the main camera, so that a
 * small cloud is enough. Each is set up in one call and then runs without further help.
 */
#include "art/stadium/palette.h"
#include "art/stadium/props.h"
#include "art/stadium/shared_art.h"
#include "platform/render/camera.h"
#include "platform/render/effects.h"

namespace dunmarra::art {
namespace {

// The discs overlap, so opacity steps from 1 in the middle to 0.55 and then 0.25, which gives a
// soft rim.
Image paintFlake() {
  return Image::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-8 -8 16 16"><g fill="#FFFFFF">
    <circle r="7.5" fill-opacity="0.25"/><circle r="6" fill-opacity="0.4"/><circle r="4.5"/></g></svg>)",
                        32, 32);
}

constexpr float kSnowReach = 12;
// Flakes are born no nearer the lens than this, so that none drifts up to it and fills a corner of the screen as a
// grey blot.
constexpr float kSnowNearest = 5;

class AheadOfCamera : public Component {
 public:
  void onCreate() override { onLateFrame(); }

  // The centre lies 12 + 5 = 17 ahead, so a birth box that reaches 12 back along the view stops 5
  // from the lens. Without a main camera the cloud stays where it was.
  void onLateFrame() override {
    if (const Camera* camera = Camera::main())
      object().setPosition(camera->object().toWorld({0, 2, kSnowReach + kSnowNearest}));
  }
};

}  // namespace

void addConfetti(Object& object, float halfWidth) {
  // A wide shower is seen from farther off, so its pieces are larger as well as more.
  const float size = 0.05F + halfWidth * 0.009F;
  // A half-width of 10 gives 180 pieces a second and a burst of 270. From about 11.4 the rate
  // stays at 200, though the pieces go on growing.
  const float perSecond = std::min(40 + halfWidth * 14, 200.0F);
  object.add<ParticleSystem>(
      ParticleOptions{.material = makeMaterial({.shader = "unlit", .blend = Blend::Alpha, .twoSided = true}),
                      .colors = {palette::kGold, palette::kGold, palette::kLime, kWhite, rgb(0x3D8BF5), rgb(0xFF5C7A)},
                      .burst = static_cast<int>(perSecond * 1.5F),
                      .perSecond = perSecond,
                      .birthBox = {halfWidth, 1.5F, halfWidth},
                      .direction = -kUp,
                      .spreadDegrees = 80,
                      .speed = {0.5F, 3},
                      .lifeSeconds = {4, 6},
                      .size = {size * 0.7F, size * 1.2F},
                      .spinDegreesPerSecond = {-300, 300},
                      .gravity = {0.3F, -2.2F, 0},
                      .drag = 1.3F,
                      .tumble = true,
                      .ignoreTimeScale = true});
}

void addSnow(Object& object) {
  Object& cloud = object.addChild("Snow cloud");
  // Comes before the particle system, so that the cloud can be in place when the first burst is
  // born.
  cloud.add<AheadOfCamera>();
  cloud.add<ParticleSystem>(ParticleOptions{
      .material = makeMaterial(
          {.shader = "unlit", .texture = sharedTexture<paintFlake>(), .blend = Blend::Alpha, .twoSided = true}),
      .colors = {kWhite.withAlpha(0.85F), kWhite.withAlpha(0.55F)},
      .burst = 300,
      .perSecond = 200,
      .birthBox = {kSnowReach, kSnowReach * 0.6F, kSnowReach},
      .direction = glm::normalize(Vec3{0, -1, 0.3F}),
      .spreadDegrees = 18,
      .speed = {1.2F, 2.2F},
      .lifeSeconds = {2, 3.5F},
      .size = {0.06F, 0.12F}});
}

}  // namespace dunmarra::art
