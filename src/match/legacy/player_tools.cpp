/*
 * Offers tuning aids for the Player on the same object: onOverlay draws the speed buttons, while
 * the ray check and the restart act only when called.
 */
#include "match/legacy/player_tools.h"

#include "match/play/director/core_game.h"
#include "match/play/pitch/ground.h"
#include "platform/physics/physics.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/ui/overlay.h"

namespace dunmarra {
namespace {

// Where the ray starts, from the middle and the surface of his capsule
constexpr float kRayAbove = 0.5F;
constexpr float kRayAhead = 0.3F;

constexpr float kSpeedStep = 0.2F;
// In display pixels, from the bottom left
constexpr float kButtonsLeft = 200;
constexpr float kButtonsBottom = 75;
constexpr float kButtonWidth = 220;
constexpr float kButtonHeight = 64;

bool buttonAt(float column, std::string_view text) {
  // On a display 1080 high the buttons start at y 1005, counted from the top, and at x 200, 420
  // and 640.
  const Rect rect{kButtonsLeft + column * kButtonWidth, display::size().y - kButtonsBottom, kButtonWidth,
                  kButtonHeight};
  return overlay::button(rect, text);
}

}  // namespace

void PlayerTools::CheckRayCollision(float length) {
  Player& player = *object().get<Player>();
  const auto& capsule = *object().get<CapsuleCollider>();
  const Vec3 forward = object().forward();
  const Vec3 origin = player.position() + capsule.center() + kUp * kRayAbove + forward * (capsule.radius() + kRayAhead);
  const auto hit = physics::raycast(origin, forward, length, group::kGround);
  // Any hit clears currentAcceleration, but he is moved only if it was positive, so a repeated
  // call does not push again until he accelerates. With a length of 2 and a hit at 0.5 he moves
  // 1.5 along the surface's normal.
  if (hit && std::exchange(player.currentAcceleration, 0) > 0) object().moveBy(hit->normal * (length - hit->distance));
}

void PlayerTools::resetPlayerPos() {
  scene::find<CoreGame>()->kickOffTaken();
}

void PlayerTools::speedvarybuttons() {
  Player& player = *object().get<Player>();
  const bool faster = buttonAt(0, "increase speed");
  const bool slower = buttonAt(1, fmt::format("decrase speed {:.1f}", player.Speed));
  buttonAt(2, "Half");
  // Equal means no press, or both in one frame, which cancel out.
  if (faster == slower) return;
  player.Speed += faster ? kSpeedStep : -kSpeedStep;
  player.opponentAttackSpeed = player.playerAttackSpeed = player.Speed;
}

}  // namespace dunmarra
