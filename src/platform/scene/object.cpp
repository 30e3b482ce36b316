/*
 * Keeps the tree of objects, their active flags and their places. Only the local position,
 * rotation and scale are stored; world values are worked out through the parents at each call, so
 * moving a parent moves its children without touching them. A change of switch or parent first
 * passes the active flags down the whole subtree and only then refreshes the components, whose
 * callbacks thus find the flags settled.
 */
#include "platform/scene/object.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/world.h"

namespace dunmarra {
namespace {

// A parent that is scaled to nothing, as at the start of a pop-in, must not turn its children's places into NaN.
Vec3 unscale(Vec3 value, Vec3 scale) {
  // On each axis, 6 by a scale of 2 gives 3, and 6 by a scale of 0 stays 6.
  const auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
  return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

void Object::setTag(std::string_view tag) {
  const bool wasTagged = !tag_.empty();
  tag_ = tag;
  if (!wasTagged) World::get().indexTag(*this);
}

void Object::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  inheritActive();
  refreshComponents();
}

void Object::inheritActive() {
  // Reads the parent's flag, so an object must be settled before its children.
  active_ = activeSelf_ && (!parent_ || parent_->active_);
  for (Object* child : children_) child->inheritActive();
}

// By index: the calls that this makes may add components and children.
void Object::refreshComponents() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshRunning();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshComponents();
}

void Object::destroy() {
  World::get().doom(*this);
}

Object& Object::root() {
  return parent_ ? parent_->root() : *this;
}

Object& Object::addChild(std::string name) {
  Object& child = World::get().createObject(std::move(name));
  child.setParent(this, Keep::LocalPlace);
  return child;
}

void Object::setParent(Object* parent, Keep keep) {
  // Read under the old parent, because these values change as soon as parent_ does.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = scale();

  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);

  if (keep == Keep::WorldPlace) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    localScale_ = parent_ ? unscale(worldScale, parent_->scale()) : worldScale;
  }
  // A child that joins a doomed parent is doomed too.
  if (parent_ && parent_->doomed_) destroy();
  inheritActive();
  refreshComponents();
}

std::vector<const Component*> Object::components() const {
  std::vector<const Component*> all;
  for (const auto& component : components_) all.push_back(component.get());
  return all;
}

Object* Object::findInTree(std::string_view name) {
  if (name_ == name && !doomed_) return this;
  for (Object* child : children_) {
    if (Object* found = child->findInTree(name)) return found;
  }
  return nullptr;
}

void Object::adopt(Component* component, TickCalls calls) {
  components_.emplace_back(component);
  component->object_ = this;
  // On a doomed object the component starts out doomed, so refreshRunning never creates or enables
  // it.
  component->doomed_ = doomed_;
  World::get().enrol(*component, calls);
}

Mat4 Object::worldMatrix() const {
  const Mat4 local = composeMatrix(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->worldMatrix() * local : local;
}

void Object::setRotation(const Quat& rotation) {
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation back
  // out.
  localRotation_ = parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation;
}

void Object::rotate(Vec3 eulerDegrees) {
  // A turn multiplied on the right is about the object's own axes; rotateInWorld puts it on the
  // left, for the world's. Normalizing keeps rounding errors from building up over many turns.
  localRotation_ = glm::normalize(localRotation_ * fromEuler(eulerDegrees));
}

void Object::rotateInWorld(Vec3 eulerDegrees) {
  setRotation(glm::normalize(fromEuler(eulerDegrees) * rotation()));
}

void Object::lookAt(Vec3 point) {
  const Vec3 direction = normalized(point - position());
  if (direction != Vec3{}) setRotation(lookRotation(direction));
}

Vec3 Object::toWorld(Vec3 localPoint) const {
  const Vec3 inParent = localPosition_ + localRotation_ * (localPoint * localScale_);
  return parent_ ? parent_->toWorld(inParent) : inParent;
}

// Undoes toWorld in reverse, from the root down. Unrotated at 10 with scale 2, local 3 is 16 in
// the parent, and (16 - 10) / 2 gives 3 again.
Vec3 Object::toLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
  return unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

}  // namespace dunmarra
