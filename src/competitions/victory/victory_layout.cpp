#include "art/stadium/stadium.h"
#include "art/theme/theme.h"
#include "competitions/victory/ceremony.h"
#include "competitions/victory/victory_menu.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "platform/ui/screen.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using namespace theme;

// What a final dialog takes at the right edge, with its margin.
constexpr float kDialogRoom = 524;

/// Draws back from the trophy until the whole team shows, then swings slowly to and fro. It keeps the podium in the
/// middle of what the dialog leaves free, whatever the screen's shape.
class CeremonyCamera : public Component {
 public:
  explicit CeremonyCamera(PlayerCelebrationMenuListener& menu) : menu_(menu) {}

  void onLateFrame() override {
    constexpr float kOpeningSeconds = 3.5F;
    constexpr float kDistance = 10.5F;
    constexpr float kSwingDegrees = 8;
    constexpr float kSwingSeconds = 16;
    constexpr float kRecentringPerTick = 0.05F;
    seconds_ += clock::frameTime();
    dialogRoom_ = lerp(dialogRoom_, menu_->dialogOpen() ? kDialogRoom : 0, kRecentringPerTick);

    const float opened = tween::eased(tween::Ease::InOutSine, clamp01(seconds_ / kOpeningSeconds));
    const Vec3 target{0, lerp(2.7F, 2.35F, opened), 0};
    const float swing = kSwingDegrees * std::cos(2 * kPi * seconds_ / kSwingSeconds);
    object().setLocalPosition(angleAxis(swing, kUp) *
                              Vec3(0, lerp(1.5F, 2.0F, opened), -kDistance * lerp(0.62F, 1.0F, opened)));
    object().lookAt(object().parent()->toWorld(target));

    const Vec2 screen = display::size() / ui::pixelScale();
    const float unitsPerPixel =
        std::max(2 * ceremony::kHalfWidth / (screen.x - dialogRoom_), ceremony::kHeight / screen.y);
    const auto degreesOf = [&](float pixels) { return glm::degrees(std::atan(pixels * unitsPerPixel / kDistance)); };
    object().get<Camera>()->fieldOfView = 2 * degreesOf(screen.y / 2);
    // A little short of the middle, because perspective widens what is near the screen's edge.
    object().rotateInWorld({0, degreesOf(dialogRoom_ * 0.44F), 0});
  }

 private:
  Handle<PlayerCelebrationMenuListener> menu_;
  float seconds_ = 0;
  float dialogRoom_ = kDialogRoom;
};

/// Keeps the crowd on its feet.
class Ovation : public Component {
 public:
  void onStart() override {
    SoundEffectManager::instance().playGoalSound();
    cheer();
  }
  void onDestroy() override { SoundEffectManager::instance().stopGoalSound(); }

 private:
  void cheer() {
    art::cheer();
    callAfter(3, &Ovation::cheer);
  }
};

void buildVictory(Object& root) {
  auto& menu = root.add<PlayerCelebrationMenuListener>();
  page(root, {.back = HANDLER(menu, backButtonClicked), .backdrop = Backdrop::Clear});

  // Before the stand with the tunnel, near enough for the faces in it to show.
  Object& place = root.addChild("Ceremony");
  place.setPosition({-4, 0, 0});
  place.setEulerAngles({0, -90, 0});
  place.add<Ovation>();
  ceremony::addPodium(place);
  ceremony::addChampions(place);
  ceremony::addLightShow(place);

  Object& camera = place.addChild("Camera");
  camera.setTag("MainCamera");
  camera.add<Camera>();
  camera.add<CeremonyCamera>(menu);
}

}  // namespace

void buildVictoryScene() {
  art::buildStadium();
  scene::build("Victory", buildVictory);
}

}  // namespace dunmarra
