#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics.h"

// Private to this folder: the game uses `physics.h`.
namespace dunmarra::physics {

inline btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

/// The world that the bodies are in. It is never destroyed, so a body may outlive anything else.
btDiscreteDynamicsWorld& dynamicsWorld();

/// A collider, and the rigid body beside it if there is one, as Bullet sees them.
class Body {
 public:
  Body(Collider& collider, const ColliderOptions& options);
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  /// In creation order.
  static const std::vector<Body*>& all() { return roster(); }
  static Body& of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }

  void setShape(std::unique_ptr<btConvexShape> shape);
  void setCenter(Vec3 center);
  void setMotion(const RigidbodyOptions& motion);

  Collider& collider() const { return collider_; }
  const ColliderOptions& options() const { return options_; }
  btRigidBody& rigid() { return rigid_; }
  int64_t serial() const { return serial_; }
  bool standsStill() const { return !motion_; }
  bool dynamic() const { return motion_ && !motion_->kinematic; }
  Vec3 velocityBeforeStep() const { return velocityBeforeStep_; }

  /// Whether the groups of the two allow a touch, and one of them can move.
  bool meets(const Body& other) const;
  bool overlaps(const Body& other) const;
  void limitSpin();

  /// Takes over what the game has done to the object since the last step.
  void follow();
  /// Gives the object the place that the step has worked out.
  void lead();

 private:
  /// A rigid body whose collider is disabled or a trigger still flies, but nothing stops it.
  enum class Presence { Absent, Ghost, Solid };

  static std::vector<Body*>& roster();
  Presence wantedPresence() const;
  void leaveWorld();
  void joinWorld(Presence presence);
  void applyMass();
  void place(Vec3 position, const Quat& rotation);

  Collider& collider_;
  ColliderOptions options_;
  std::optional<RigidbodyOptions> motion_;
  int64_t serial_;
  std::unique_ptr<btConvexShape> shape_;
  btRigidBody rigid_;
  Presence presence_ = Presence::Absent;
  /// The object's place as this body last saw or set it, and the body's own at that time.
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  btTransform transform_ = btTransform::getIdentity();
  Vec3 velocityBeforeStep_{0};
};

}  // namespace dunmarra::physics
