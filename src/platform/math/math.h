#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: y up, +z forward, +x right. Angles are in degrees, and a positive yaw turns right.
// GLM leaves its types uninitialised, so give every Vec2, Vec3 and Quat a value: `Vec3 home{}`.
namespace dunmarra {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float clamp01(float value) {
  return std::clamp(value, 0.0F, 1.0F);
}

/// The value that is `t` of the way from `from` to `to`; `t` is clamped to 0..1.
template <class T>
T lerp(const T& from, const T& to, float t) {
  return from + (to - from) * clamp01(t);
}

/// Like `lerp`, the short way round the circle.
float lerpAngle(float from, float to, float t);
Quat slerp(const Quat& from, const Quat& to, float t);

inline Vec3 withY(Vec3 v, float y) {
  return {v.x, y, v.z};
}

/// The unit vector along `v`, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 v);
/// 0 to 180; 0 when either vector has no direction.
float angleBetween(Vec3 a, Vec3 b);

Quat angleAxis(float degrees, Vec3 unitAxis);
/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 toEuler(const Quat& rotation);
/// The rotation that points +z along `forward`, with +y as near to `up` as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

Mat4 composeMatrix(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace dunmarra
