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
    constexpr float kRecentringPerTick = 0.05F;
    seconds_ += clock::frameTime();
    dialogRoom_ = lerp(dialogRoom_, menu_->dialogOpen() ? kDialogRoom : 0, kRecentringPerTick);
    move();
    frame();
  }

 private:
  static constexpr float kDistance = 10.5F;

  void move() {
    constexpr float kOpeningSeconds = 3.5F;
    constexpr float kSwingDegrees = 8;
    constexpr float kSwingSeconds = 16;
    const Vec3 closeUp{0, 1.5F, -6.5F};
    const Vec3 wide{0, 2, -kDistance};
    const Vec3 trophy{0, 2.9F, 0};
    const Vec3 team{0, 2.35F, 0};

    const float opened = tween::eased(tween::Ease::InOutSine, clamp01(seconds_ / kOpeningSeconds));
    const float swing = kSwingDegrees * std::cos(2 * kPi * seconds_ / kSwingSeconds);
    object().setLocalPosition(angleAxis(swing, kUp) * lerp(closeUp, wide, opened));
    object().lookAt(object().parent()->toWorld(lerp(trophy, team, opened)));
  }

  void frame() {
    // Of the dialog's room. A little under half, because perspective widens what is near the screen's edge.
    constexpr float kShift = 0.44F;
    const Vec2 screen = display::size() / ui::pixelScale();
    const float unitsPerPixel =
        std::max(2 * ceremony::kHalfWidth / (screen.x - dialogRoom_), ceremony::kHeight / screen.y);
    const auto degreesOf = [&](float pixels) { return glm::degrees(std::atan(pixels * unitsPerPixel / kDistance)); };
    object().get<Camera>()->fieldOfView = 2 * degreesOf(screen.y / 2);
    object().rotateInWorld({0, degreesOf(dialogRoom_ * kShift), 0});
  }

  Handle<PlayerCelebrationMenuListener> menu_;
  float seconds_ = 0;
  float dialogRoom_ = kDialogRoom;
};

/// Keeps the crowd on its feet.
class Ovation : public Component {
 public:
  void onStart() override {
    // A prize that has waited is reached from the menus, and their music would keep the roar from starting.
    SoundEffectManager::instance().stopMenuBackgroundSound();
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

  // With its back to the stand that has the tunnel.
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
