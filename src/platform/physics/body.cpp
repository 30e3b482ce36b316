/*
 * Keeps one Bullet rigid body in line with one collider and its object. In each step follow()
 * carries the object's place into Bullet, the world advances, and lead() carries the result back
 * to the object. position_, rotation_ and transform_ remember the last agreed place, which is how
 * both tell a real change from none. Changes of shape or motion take the body out of the world,
 * and the next follow() puts it back.
 */
#include "platform/physics/body.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/scene/object.h"

namespace dunmarra::physics {
namespace {

constexpr float kGravity = 9.81F;
// A fast body is stopped this much of its radius short of an obstacle. That leaves it a little inside, where the
// next step finds the contact and bounces it at its full speed.
constexpr float kSweptShare = 0.8F;

// Counts up and never down, so a serial is not reused and comparing two serials gives the order of
// creation.
int64_t bodiesCreated = 0;

/// Bullet wants the share that is really gone after a second, not the rate.
float dampingFor(float drag) {
  // Bullet keeps (1 - damping) of the speed over a second, so this leaves exp(-drag) of it: a drag
  // of 0 gives 0, and a drag of 1 gives about 0.632.
  return 1 - std::exp(-drag);
}

}  // namespace

Body::Body(Collider& collider, const ColliderOptions& options)
    : collider_(collider), options_(options), serial_(bodiesCreated++), rigid_(0, nullptr, nullptr) {
  rigid_.setUserPointer(this);
  rigid_.setFriction(options.friction);
  rigid_.setRestitution(options.bounciness);
  // Without this flag, adding the body to the world would overwrite the gravity that applyMass()
  // gives it.
  rigid_.setFlags(BT_DISABLE_WORLD_GRAVITY);
  roster().push_back(this);
}

Body::~Body() {
  // The world holds a plain pointer to rigid_, so the body must be out of it before rigid_ is
  // destroyed.
  leaveWorld();
  std::erase(roster(), this);
}

std::vector<Body*>& Body::roster() {
  static std::vector<Body*> bodies;
  return bodies;
}

void Body::setShape(std::unique_ptr<btConvexShape> shape) {
  // The world may hold contacts and bounds worked out from the old shape; leaving drops them
  // before that shape is destroyed.
  leaveWorld();
  shape_ = std::move(shape);
  rigid_.setCollisionShape(shape_.get());
  applyMass();
}

void Body::setCenter(Vec3 center) {
  if (std::exchange(options_.center, center) != center && presence_ != Presence::Absent) place(position_, rotation_);
}

void Body::setMotion(const RigidbodyOptions& motion) {
  // Bullet sorts bodies into static and moving ones when they are added, so a change of mass or
  // flags needs a fresh join.
  leaveWorld();
  motion_ = motion;
  applyMass();
  if (!motion.kinematic) return;
  rigid_.setLinearVelocity({0, 0, 0});
  rigid_.setAngularVelocity({0, 0, 0});
  rigid_.clearForces();
}

void Body::applyMass() {
  if (!motion_) return;
  const float mass = motion_->kinematic ? 0 : motion_->mass;
  btVector3 inertia;
  // Needs a shape, so setShape() must have run before setMotion().
  shape_->calculateLocalInertia(mass, inertia);
  rigid_.setMassProps(mass, inertia);
  rigid_.updateInertiaTensor();
  // Must follow setMassProps(), which marks a body of mass 0 as static; this replaces that mark
  // with the kinematic one.
  rigid_.setCollisionFlags(motion_->kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  // A sleeping body would not react to a velocity or force set directly, so bodies that can move
  // never sleep.
  rigid_.forceActivationState(DISABLE_DEACTIVATION);
  rigid_.setGravity({0, motion_->gravity ? -kGravity : 0, 0});
  rigid_.setDamping(dampingFor(motion_->drag), dampingFor(motion_->angularDrag));
  // The vertical factor scales gravity too, so an upright body does not fall either.
  rigid_.setLinearFactor({1, motion_->upright ? 0.0F : 1.0F, 1});
  rigid_.setAngularFactor(motion_->upright ? 0 : 1);

  if (!motion_->continuous) return;
  btVector3 low;
  btVector3 high;
  shape_->getAabb(btTransform::getIdentity(), low, high);
  // At the identity, high holds the half extents. A ball of radius 0.5 gets 0.4 for both values,
  // so it is swept only in steps that move it further than 0.4.
  rigid_.setCcdSweptSphereRadius(high[high.minAxis()] * kSweptShare);
  rigid_.setCcdMotionThreshold(high[high.minAxis()] * kSweptShare);
}

bool Body::meets(const Body& other) const {
  // Both directions must agree: group 2 that meets everything still misses a body whose mask is 1,
  // because 2 & 1 is 0.
  return (options_.group & other.options_.meets) != 0 && (other.options_.group & options_.meets) != 0 &&
         !(standsStill() && other.standsStill());
}

bool Body::overlaps(const Body& other) const {
  btVector3 low;
  btVector3 high;
  btVector3 otherLow;
  btVector3 otherHigh;
  rigid_.getAabb(low, high);
  other.rigid_.getAabb(otherLow, otherHigh);
  if (!TestAabbAgainstAabb2(low, high, otherLow, otherHigh)) return false;

  // This is the distance between the cores of the shapes; Bullet keeps their rounding as a margin.
  btGjkEpaSolver2::sResults gap;
  const bool apart = btGjkEpaSolver2::Distance(shape_.get(), rigid_.getWorldTransform(), other.shape_.get(),
                                               other.rigid_.getWorldTransform(), {1, 0, 0}, gap);
  // Distance() returns false when the cores themselves overlap. A ball's core is its centre: two
  // of radius 0.5 whose centres are 0.9 apart overlap, as 0.9 is less than 0.5 + 0.5.
  return !apart || gap.distance < shape_->getMargin() + other.shape_->getMargin();
}

void Body::limitSpin() {
  const btVector3& spin = rigid_.getAngularVelocity();
  const float limit = motion_->maxSpin;
  // The strict comparison keeps a spin of zero, which has no direction to normalize, away from
  // here.
  if (spin.length2() > limit * limit) rigid_.setAngularVelocity(spin.normalized() * limit);
}

Body::Presence Body::wantedPresence() const {
  if (collider_.running()) return options_.trigger ? Presence::Ghost : Presence::Solid;
  return motion_ && collider_.object().active() && !collider_.object().doomed() ? Presence::Ghost : Presence::Absent;
}

void Body::leaveWorld() {
  // Does nothing for a body that is already out, so callers need not check.
  if (std::exchange(presence_, Presence::Absent) != Presence::Absent) dynamicsWorld().removeRigidBody(&rigid_);
}

void Body::joinWorld(Presence presence) {
  presence_ = presence;
  const bool solid = presence == Presence::Solid;
  // With group and mask 0 a ghost passes no pair filter, yet the world still moves it.
  dynamicsWorld().addRigidBody(&rigid_, solid ? options_.group : 0, solid ? options_.meets : 0);
  dynamicsWorld().updateSingleAabb(&rigid_);
}

void Body::place(Vec3 position, const Quat& rotation) {
  position_ = position;
  rotation_ = rotation;
  // Bullet's quaternion takes w last, Quat takes it first. The centre turns with the object: an
  // offset of (0, 1, 0) under a quarter turn about z becomes (-1, 0, 0).
  transform_ =
      btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(position + rotation * options_.center));
  rigid_.setCenterOfMassTransform(transform_);
  // The step itself sees to the bounds of those that can move.
  if (standsStill() && presence_ != Presence::Absent) dynamicsWorld().updateSingleAabb(&rigid_);
}

void Body::follow() {
  const Presence wanted = wantedPresence();
  if (wanted != presence_) leaveWorld();
  if (wanted == Presence::Absent) return;

  const Vec3 position = collider_.object().position();
  const Quat rotation = collider_.object().rotation();
  // An object that the game has not moved is left alone, so Bullet's own transform is not rounded
  // through the object in every step.
  if (wanted != presence_ || position != position_ || rotation != rotation_) place(position, rotation);
  if (wanted != presence_) joinWorld(wanted);
  velocityBeforeStep_ = fromBullet(rigid_.getLinearVelocity());
}

void Body::lead() {
  if (presence_ == Presence::Absent || !dynamic()) return;
  limitSpin();

  Object& object = collider_.object();
  const btTransform& now = rigid_.getWorldTransform();
  const bool turned = !rigid_.getAngularVelocity().isZero();
  if (!turned && now.getOrigin() == transform_.getOrigin()) return;
  if (turned) {
    const btQuaternion rotation = now.getRotation();
    object.setRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
    // Read back from the object, so that the next follow() compares with exactly what the object
    // reports and does not take a rounding for a move. The position below needs this new rotation.
    rotation_ = object.rotation();
  }
  const Vec3 position = fromBullet(now.getOrigin()) - rotation_ * options_.center;
  // The factor in applyMass() does not stop a vertical velocity that was set directly, so the
  // height is held here as well.
  object.setPosition(motion_->upright ? withY(position, position_.y) : position);
  position_ = object.position();
  transform_ = now;
}

}  // namespace dunmarra::physics
