/*
 * Gives the game its colliders and rigid bodies by passing their calls on to a physics::Body. The
 * collider owns that Body, and the Rigidbody borrows a pointer to it. Either component can be
 * attached first: the one that comes second finds the other, and takeCharge() joins them and hands
 * over the motion options. Until then, the Rigidbody calls that need the Body end in a fatal log.
 */
#include "platform/physics/physics.h"

#include "platform/physics/body.h"
#include "platform/scene/object.h"

namespace dunmarra {

using physics::fromBullet;
using physics::toBullet;

// The Body is listed at once but has no shape yet, so each derived constructor must set one before
// the next step.
Collider::Collider(const ColliderOptions& options) : body_(std::make_unique<physics::Body>(*this, options)) {}

// Defined here because the header only declares Body, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

void Collider::onAttach() {
  if (auto* rigidbody = object().get<Rigidbody>()) rigidbody->takeCharge(*this);
}

Vec3 Collider::center() const {
  return body_->options().center;
}

void Collider::setCenter(Vec3 center) {
  body_->setCenter(center);
}

BoxCollider::BoxCollider(Vec3 size, const ColliderOptions& options) : Collider(options), size_(size) {
  // Bullet takes half extents: a size of (2, 4, 6) becomes (1, 2, 3).
  body().setShape(std::make_unique<btBoxShape>(toBullet(size / 2.0F)));
}

SphereCollider::SphereCollider(float radius, const ColliderOptions& options) : Collider(options), radius_(radius) {
  body().setShape(std::make_unique<btSphereShape>(radius));
}

CapsuleCollider::CapsuleCollider(float radius, float height, Axis axis, const ColliderOptions& options)
    : Collider(options), radius_(radius), height_(height), axis_(axis) {
  reshape();
}

void CapsuleCollider::setHeight(float height) {
  // An unchanged height is skipped, as a new shape takes the body out of the world until the next
  // follow().
  if (std::exchange(height_, height) != height) reshape();
}

void CapsuleCollider::setAxis(Axis axis) {
  if (std::exchange(axis_, axis) != axis) reshape();
}

void CapsuleCollider::reshape() {
  // Bullet measures between the centres of the caps: height 2 and radius 0.5 give 1. A height
  // below two radii gives 0, which is a ball, though height() still returns what was asked for.
  const float shaft = std::max(height_ - 2 * radius_, 0.0F);
  switch (axis_) {
    case Axis::X: return body().setShape(std::make_unique<btCapsuleShapeX>(radius_, shaft));
    case Axis::Y: return body().setShape(std::make_unique<btCapsuleShape>(radius_, shaft));
    case Axis::Z: return body().setShape(std::make_unique<btCapsuleShapeZ>(radius_, shaft));
  }
}

void Rigidbody::onAttach() {
  if (auto* collider = object().get<Collider>()) takeCharge(*collider);
}

void Rigidbody::takeCharge(Collider& collider) {
  if (body_) log::fatal("a rigid body has two colliders");
  body_ = &collider.body();
  body_->setMotion(options_);
}

physics::Body& Rigidbody::body() const {
  if (!body_) log::fatal("a rigid body has no collider");
  return *body_;
}

void Rigidbody::setKinematic(bool kinematic) {
  // The Body keeps its own copy of the options, so a change here must be passed on.
  if (std::exchange(options_.kinematic, kinematic) != kinematic) body().setMotion(options_);
}

Vec3 Rigidbody::velocity() const {
  return fromBullet(body().rigid().getLinearVelocity());
}

void Rigidbody::setVelocity(Vec3 velocity) {
  // Bullet would store the velocity even on a kinematic body, hence the check.
  if (!isKinematic()) body().rigid().setLinearVelocity(toBullet(velocity));
}

Vec3 Rigidbody::angularVelocity() const {
  return fromBullet(body().rigid().getAngularVelocity());
}

void Rigidbody::setAngularVelocity(Vec3 radiansPerSecond) {
  if (isKinematic()) return;
  body().rigid().setAngularVelocity(toBullet(radiansPerSecond));
  body().limitSpin();
}

void Rigidbody::addForce(Vec3 force) {
  // The force gathers in Bullet until the next step uses and clears it.
  if (!isKinematic()) body().rigid().applyCentralForce(toBullet(force));
}

// Applied at once, so that the spin is capped before any contact can turn it into speed.
void Rigidbody::addTorque(Vec3 torque) {
  body().rigid().applyTorqueImpulse(toBullet(torque * clock::kTickSeconds));
  body().limitSpin();
}

void Rigidbody::addImpulse(Vec3 impulse) {
  // Needs no kinematic check: Bullet multiplies by the inverse mass, which is 0 for such a body.
  body().rigid().applyCentralImpulse(toBullet(impulse));
}

}  // namespace dunmarra
