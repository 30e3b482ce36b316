/*
 * Converts between the world and the display for a camera, and picks the camera and the stage that
 * apply. toScreen() and rayThrough() share focalLength(), so they undo each other for points in
 * front of the camera.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/display.h"
#include "platform/scene/object.h"

namespace dunmarra {
namespace {

/// The distance, in display pixels, from the eye to the picture.
float focalLength(const Camera& camera) {
  // A display 800 pixels high with a view of 40 degrees gives 400 / tan(20°), about 1099.
  return display::size().y / 2 / std::tan(glm::radians(camera.fieldOfView) / 2);
}

}  // namespace

Camera* Camera::main() {
  const auto found = std::find_if(all().rbegin(), all().rend(),
                                  [](Camera* camera) { return camera->running() && !Stage::of(camera->object()); });
  return found == all().rend() ? nullptr : *found;
}

Vec3 Camera::toScreen(Vec3 worldPoint) const {
  constexpr float kLeastDepth = 1e-5F;
  const Vec3 seen = glm::conjugate(object().rotation()) * (worldPoint - object().position());
  // Avoids a division by zero. A point behind the camera keeps its negative depth and comes out
  // mirrored, so callers must look at the returned z.
  const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
  return {display::size() / 2.0F + Vec2(seen.x, -seen.y) * (focalLength(*this) / depth), seen.z};
}

Vec3 Camera::rayThrough(Vec2 pixel) const {
  const Vec2 offset = pixel - display::size() / 2.0F;
  return object().rotation() * glm::normalize(Vec3(offset.x, -offset.y, focalLength(*this)));
}

Mat4 Camera::viewProjection(float aspect) const {
  const Quat undo = glm::conjugate(object().rotation());
  // The view is the inverse of the camera's place: the turn undone, and the negated position
  // turned likewise.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) *
         composeMatrix(undo * -object().position(), undo, Vec3(1));
}

const Stage* Stage::of(const Object& object) {
  if (all().empty()) return nullptr;
  for (const Object* ancestor = &object; ancestor; ancestor = ancestor->parent()) {
    for (const Stage* stage : all()) {
      // The walk starts at the object itself and goes up, so the nearest stage wins.
      if (&stage->object() == ancestor) return stage;
    }
  }
  return nullptr;
}

}  // namespace dunmarra
