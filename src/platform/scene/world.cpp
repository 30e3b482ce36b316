/*
 * Carries objects and their components from creation to destruction. Components enter through
 * `enrol`, get their creation call when the outermost `wire` ends, and `onStart` from
 * `startNewComponents`. Destruction has two stages: `doom` marks a whole subtree and silences it,
 * then `destroyDoomed` says the farewells, removes the raw pointers from the world's lists and
 * only then frees the objects.
 */
#include "platform/scene/world.h"

#include <algorithm>

namespace dunmarra {

World& World::get() {
  // Never destroyed: at exit the services that components talk to may be gone already. `engine::stop` empties it.
  static auto* world = new World;
  return *world;
}

Object& World::createObject(std::string name) {
  return *objects_.emplace_back(new Object(std::move(name), objectsCreated_++));
}

void World::wire(const std::function<void()>& build) {
  ++wiringDepth_;
  build();
  if (--wiringDepth_ > 0) return;

  // Taken out first, since a creation call may add components, which then form a list of their
  // own.
  const std::vector<Component*> wired = std::exchange(unwired_, {});
  for (Component* component : wired) component->wired_ = true;
  for (Component* component : wired) component->refreshRunning();
}

void World::enrol(Component& component, TickCalls calls) {
  if (calls.physicsStep) physicsStepCalls_.push_back(&component);
  if (calls.frame) frameCalls_.push_back(&component);
  if (calls.lateFrame) lateFrameCalls_.push_back(&component);
  if (calls.overlay) overlayCalls_.push_back(&component);
  wire([this, &component] {
    unwired_.push_back(&component);
    component.onAttach();
  });
}

// Objects may be tagged in any order. The search by serial keeps the list in creation order and
// holds an object with several tags once.
void World::indexTag(Object& object) {
  const auto place = std::ranges::lower_bound(tagged_, object.serial_, {}, &Object::serial_);
  if (place == tagged_.end() || *place != &object) tagged_.insert(place, &object);
}

void World::doom(Object& object) {
  if (object.doomed_) return;
  object.doomed_ = anyDoomed_ = true;
  for (const auto& component : object.components_) {
    component->doomed_ = true;
    // A component that had no creation call gets no farewell. Clearing `running_` stops its tick
    // calls at once, while the old value decides whether `onDisable` is due.
    if (component->created_) farewells_.push_back({component.get(), std::exchange(component->running_, false)});
  }
  for (Object* child : object.children_) doom(*child);
}

void World::doomScene(bool keptObjectsToo) {
  for (const auto& object : objects_) {
    if (!object->parent_ && (keptObjectsToo || !object->kept_)) doom(*object);
  }
}

// The loops below go by index, since any call may create objects and components.

void World::startNewComponents() {
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component& component = *unstarted_[i];
    if (!component.running_ || component.started_) continue;
    component.started_ = true;
    component.onStart();
  }
  unstarted_.clear();
}

void World::callEach(const std::vector<Component*>& components, void (Component::*call)()) {
  startNewComponents();
  for (size_t i = 0; i < components.size(); ++i) {
    // A component created during this loop is not started yet and waits for a later round.
    if (components[i]->running_ && components[i]->started_) (components[i]->*call)();
  }
}

void World::callApplicationPause(bool paused) {
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->send(&Component::onApplicationPause, paused);
}

void World::callQuit() {
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->send(&Component::onQuit);
}

void World::sayFarewells() {
  for (size_t i = 0; i < farewells_.size(); ++i) {
    const Farewell farewell = farewells_[i];
    if (farewell.wasRunning) farewell.component->onDisable();
    farewell.component->onDestroy();
  }
  farewells_.clear();
}

void World::destroyDoomed() {
  if (!anyDoomed_) return;
  sayFarewells();
  // Reset only after the farewells, as those may doom more objects, which this same pass then
  // destroys.
  anyDoomed_ = false;
  // Coroutine frames go while the components that they work on still exist.
  scheduler.dropFinished();

  for (auto* list : {&unstarted_, &physicsStepCalls_, &frameCalls_, &lateFrameCalls_, &overlayCalls_}) {
    std::erase_if(*list, [](const Component* component) { return component->doomed_; });
  }
  std::erase_if(tagged_, [](const Object* object) { return object->doomed_; });
  for (const auto& object : objects_) {
    if (object->doomed_) {
      object->components_.clear();
    } else {
      std::erase_if(object->children_, [](const Object* child) { return child->doomed_; });
    }
    // The parent can still be read here because objects are freed only after the loop.
    if (object->parent_ && object->parent_->doomed_) object->parent_ = nullptr;
  }
  std::erase_if(objects_, [](const auto& object) { return object->doomed_; });
}

}  // namespace dunmarra
