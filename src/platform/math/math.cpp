/*
 * Implements the rotation and vector helpers in degrees on top of GLM, which works in radians.
 * Input without a direction yields a plain value, such as zero or no rotation, in place of NaN.
 */
#include "platform/math/math.h"

#include <glm/gtc/quaternion.hpp>

namespace dunmarra {
namespace {

constexpr float kTinyLength = 1e-5F;

// Into 0..360, for negative angles too: -90 becomes -90 + 360 = 270.
float wrapDegrees(float degrees) {
  return degrees - 360 * std::floor(degrees / 360);
}

}  // namespace

float lerpAngle(float from, float to, float t) {
  // From 350 to 10 the difference wraps to 200 - 180 = 20, so halfway is 360: the result itself is
  // not wrapped. An exact half turn goes the negative way.
  return from + (wrapDegrees(to - from + 180) - 180) * clamp01(t);
}

Quat slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Vec3 normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTinyLength ? v / length : Vec3{};
}

float angleBetween(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < kTinyLength * kTinyLength) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
}

Quat angleAxis(float degrees, Vec3 unitAxis) {
  return glm::angleAxis(glm::radians(degrees), unitAxis);
}

Quat fromEuler(Vec3 degrees) {
  return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vec3 toEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0];
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
  const bool vertical = level < 1e-3F;
  const Vec3 degrees = glm::degrees(Vec3{std::atan2(-forward.y, level),
                                         vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                                         vertical ? 0.0F : std::atan2(right.y, axes[1].y)});
  return {wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = normalized(forward);
  if (z == Vec3{}) return kNoRotation;
  Vec3 x = normalized(glm::cross(up, z));
  // `forward` lies along `up`, so another vector has to stand in. Looking straight up takes -z and
  // straight down +z, which both keep +x on the right.
  if (x == Vec3{}) x = normalized(glm::cross(std::abs(z.y) > 0.5F ? kForward * -z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 composeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace dunmarra
