#pragma once

#include <memory>
#include <optional>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dunmarra {

namespace physics {
class Body;
}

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
/// When it is disabled its touches are forgotten, with no end or leave call.
class Collider : public Component {
 public:
  ~Collider() override;

  Vec3 center() const;
  void setCenter(Vec3 center);

  void onAttach() override;

 protected:
  explicit Collider(const ColliderOptions& options);
  physics::Body& body() const { return *body_; }

 private:
  friend class Rigidbody;
  std::unique_ptr<physics::Body> body_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size, const ColliderOptions& options = {});
  Vec3 size() const { return size_; }

 private:
  Vec3 size_;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius, const ColliderOptions& options = {});
  float radius() const { return radius_; }

 private:
  float radius_;
};

class CapsuleCollider : public Collider {
 public:
  /// The height is from tip to tip.
  CapsuleCollider(float radius, float height, Axis axis = Axis::Y, const ColliderOptions& options = {});
  float radius() const { return radius_; }
  float height() const { return height_; }
  void setHeight(float height);
  Axis axis() const { return axis_; }
  void setAxis(Axis axis);

 private:
  void reshape();

  float radius_;
  float height_;
  Axis axis_;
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
  explicit Rigidbody(const RigidbodyOptions& options = {}) : options_(options) {}

  bool isKinematic() const { return options_.kinematic; }
  /// Becoming kinematic stops it.
  void setKinematic(bool kinematic);

  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 radiansPerSecond);

  /// A force or torque acts for one step; an impulse at once. A kinematic body ignores these, and new velocities.
  void addForce(Vec3 force);
  void addTorque(Vec3 torque);
  void addImpulse(Vec3 impulse);

  void onAttach() override;

 private:
  friend class Collider;
  void takeCharge(Collider& collider);
  physics::Body& body() const;

  RigidbodyOptions options_;
  physics::Body* body_ = nullptr;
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

/// Whether a collider of the one touched, or was inside, a collider of the other in the last step.
bool touching(const Object& one, const Object& other);

/// The engine's, once a tick: moves the bodies, then reports contacts and triggers in the order of creation.
void step();

}  // namespace physics
}  // namespace dunmarra
