/*
 * Moves two cameras according to the category open in the look editor. Each late frame they cover
 * a share of the way to their goal, so they slow down as they near it. CameraAdjustments has a
 * close-up for several categories, whereas EnvironmentCamera reacts only to those on the head.
 */
#include "frontend/legacy/props/menu_cameras.h"

#include <optional>

#include "frontend/legacy/looks/look_editor_state.h"
#include "platform/scene/clock.h"

namespace dunmarra {
namespace {

/// A camera closes in this much faster than it backs off.
constexpr float kCloseUpHaste = 4;

bool isOnTheHead(LookCategory category) {
  return category == LookCategory::MOUSTACHE_MENU || category == LookCategory::BEARD_MENU ||
         category == LookCategory::HAIR_MENU;
}

std::optional<Vec3> closeUpOf(LookCategory category) {
  if (isOnTheHead(category)) return Vec3{0.26F, 2.72F, 1.26F};
  switch (category) {
    case LookCategory::GLOVE_MENU: return Vec3{0.53F, 2.24F, 2.92F};
    case LookCategory::SHORTS_MENU: return Vec3{0.43F, 1.41F, 2.19F};
    case LookCategory::TATTOO_MENU: return Vec3{0.64F, 2.25F, 2.62F};
    // No close-up sends the camera back to its starting place.
    default: return std::nullopt;
  }
}

}  // namespace

void CameraAdjustments::onLateFrame() {
  const std::optional<Vec3> closeUp = closeUpOf(LookEditorState::customMenuState);
  // With a damping of 1 and a frame of 1/60 s, the camera covers 1/15 of the remaining way when
  // closing in and 1/60 when backing off.
  const float share = heightDamping * clock::frameTime() * (closeUp ? kCloseUpHaste : 1);
  object().setPosition(lerp(object().position(), closeUp.value_or(initialCameraPosition_), share));
}

void EnvironmentCamera::onStart() {
  initialCameraPosition_ = object().position();
  initialCameraRotation_ = object().rotation();
}

void EnvironmentCamera::onLateFrame() {
  Object& camera = object();
  const float share = heightDamping * clock::frameTime();
  if (!isOnTheHead(LookEditorState::customMenuState)) {
    camera.setPosition(lerp(camera.position(), initialCameraPosition_, share));
    // The position eases home, but the rotation returns at once.
    camera.setRotation(initialCameraRotation_);
    return;
  }
  const Vec3 aim = target->position();
  // Uses the direction left by the previous frame's lookAt. Only the z of this point is kept: x is
  // held at 0, and y eases towards the target's height plus the offset.
  const Vec3 behind = aim - camera.forward() * distance;
  camera.setPosition({0, lerp(camera.position().y, aim.y + height, share), behind.z});
  camera.lookAt(aim);
}

}  // namespace dunmarra
