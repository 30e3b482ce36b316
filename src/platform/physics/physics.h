#pragma once

#include <optional>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dunmarra {

/// One touch between two solid colliders, as the object that is told of it sees it.
struct Contact {
  Collider& other;
  Vec3 point;
  /// Away from the other collider.
  Vec3 normal;
  /// Just before they met, in units a second.
  float relativeSpeed;
};

enum class Axis { X, Y, Z };

struct ColliderOptions {
  Vec3 center{0};
  /// Stops nothing, and reports what enters and leaves it.
  bool trigger = false;
  /// Of two surfaces that meet, the products count.
  float friction = 0.7F;
  float bounciness = 0;
  /// Bit masks: two colliders meet only if each one's group is in the other's `meets`.
  int group = 1;
  int meets = ~0;
};

/// A shape at its object's place; the object's scale is not applied. Writing the object's place moves it.
/// It stands still unless the object has a `Rigidbody`, and two that stand still never meet.
class Collider : public Component {
 public:
  Vec3 center() const;
  void setCenter(Vec3 center);
  bool isTrigger() const;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size, const ColliderOptions& options = {});
  Vec3 size() const;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius, const ColliderOptions& options = {});
  float radius() const;
};

class CapsuleCollider : public Collider {
 public:
  /// The height is from tip to tip.
  CapsuleCollider(float radius, float height, Axis axis = Axis::Y, const ColliderOptions& options = {});
  float radius() const;
  float height() const;
  void setHeight(float height);
  Axis axis() const;
  void setAxis(Axis axis);
};

struct RigidbodyOptions {
  float mass = 1;
  /// The share of its speed and of its spin that it loses in a second.
  float drag = 0;
  float angularDrag = 0.05F;
  /// In radians a second.
  float maxSpin = 7;
  bool gravity = true;
  /// Moved only by writing its place, and pushed by nothing.
  bool kinematic = false;
  /// Contacts neither turn it nor change its height.
  bool upright = false;
  /// Never passes through something thin, however fast it is.
  bool continuous = false;
};

/// Lets forces and contacts move the object, which has one collider.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(const RigidbodyOptions& options = {});

  bool isKinematic() const;
  /// Becoming kinematic stops it.
  void setKinematic(bool kinematic);

  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 radiansPerSecond);

  /// A force or torque acts for the next step; an impulse at once.
  void addForce(Vec3 force);
  void addTorque(Vec3 torque);
  void addImpulse(Vec3 impulse);
};

namespace physics {

struct RayHit {
  Collider& collider;
  Vec3 point;
  Vec3 normal;
  float distance;
};

/// The nearest solid collider of those groups.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float length, int groups = ~0);

}  // namespace physics
}  // namespace dunmarra
