#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dunmarra {

/// The calls of a tick that a component class overrides. The loop skips it in the others.
struct TickCalls {
  bool physicsStep;
  bool frame;
  bool lateFrame;
  bool overlay;

  template <class T>
  static constexpr TickCalls of() {
    return {isOwn(&T::onPhysicsStep), isOwn(&T::onFrame), isOwn(&T::onLateFrame), isOwn(&T::onOverlay)};
  }

 private:
  template <class DeclaredIn>
  static constexpr bool isOwn(void (DeclaredIn::* /*call*/)()) {
    return !std::is_same_v<DeclaredIn, Component>;
  }
};

/// A node of the scene: a name, a tag, a place in space, children and components. The scene owns it.
class Object final : public Tracked {
 public:
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  void setTag(std::string_view tag);
  /// The path that this object was instantiated from; empty for all but a template's root.
  const std::string& templatePath() const { return templatePath_; }

  /// Its own switch.
  bool activeSelf() const { return activeSelf_; }
  /// Switched on, with all its ancestors.
  bool active() const { return active_; }
  void setActive(bool active);

  /// Removes it with its children at the end of the tick. Until then it gets no calls and no search finds it.
  void destroy();
  bool doomed() const { return doomed_; }
  /// Lets its whole tree survive scene loads.
  void keepAcrossScenes() { root().kept_ = true; }

  // Hierarchy

  Object* parent() const { return parent_; }
  Object& root();
  const std::vector<Object*>& children() const { return children_; }
  Object& addChild(std::string name = {});
  enum class Keep { WorldPlace, LocalPlace };
  /// Becomes the last child of `parent`, or a root for null.
  void setParent(Object* parent, Keep keep = Keep::WorldPlace);
  /// The first object of that name in a depth-first search that starts with this one.
  Object* findInTree(std::string_view name);

  // Components

  template <class T, class... Args>
  T& add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    adopt(component, TickCalls::of<T>());
    return *component;
  }
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// In the order they were added.
  std::vector<const Component*> components() const;
  /// Depth first, starting with this object, inactive ones included.
  template <class T>
  T* getInTree() const {
    if (T* found = get<T>()) return found;
    for (const Object* child : children_) {
      if (T* found = child->getInTree<T>()) return found;
    }
    return nullptr;
  }
  /// On this object or its nearest ancestor that has one.
  template <class T>
  T* getInParents() const {
    T* found = get<T>();
    return found || !parent_ ? found : parent_->getInParents<T>();
  }
  /// Makes one of the `on...` calls on every running component: `send(&Component::onTap)`.
  template <class... Params, class... Args>
  void send(void (Component::*call)(Params...), Args&&... args) {
    // By index: a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
      if (components_[i]->running()) (components_[i].get()->*call)(args...);
    }
  }

  // Place, relative to the parent

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position) { localPosition_ = position; }
  void setLocalRotation(const Quat& rotation) { localRotation_ = rotation; }
  void setLocalScale(Vec3 scale) { localScale_ = scale; }

  // Place, in the world

  Vec3 position() const { return parent_ ? parent_->toWorld(localPosition_) : localPosition_; }
  Quat rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
  Vec3 scale() const { return parent_ ? parent_->scale() * localScale_ : localScale_; }
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Mat4 worldMatrix() const;

  void setPosition(Vec3 position) { localPosition_ = parent_ ? parent_->toLocal(position) : position; }
  void setRotation(const Quat& rotation);
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
  void moveBy(Vec3 worldOffset) { setPosition(position() + worldOffset); }
  /// About its own axes.
  void rotate(Vec3 eulerDegrees);
  void rotateInWorld(Vec3 eulerDegrees);
  /// Does nothing for a point at its own position.
  void lookAt(Vec3 point);

  Vec3 toWorld(Vec3 localPoint) const;
  Vec3 toLocal(Vec3 worldPoint) const;

 private:
  friend class World;

  Object(std::string name, uint64_t serial) : name_(std::move(name)), serial_(serial) {}
  void adopt(Component* component, TickCalls calls);
  void inheritActive();
  void refreshComponents();

  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  Object* parent_ = nullptr;
  bool activeSelf_ = true;
  bool active_ = true;
  bool doomed_ = false;
  bool kept_ = false;
  std::string tag_;
  std::string name_;
  std::string templatePath_;
  uint64_t serial_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace dunmarra
