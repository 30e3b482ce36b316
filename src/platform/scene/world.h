#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scheduler.h"

namespace dunmarra {

/// Owns every object and makes the lifecycle calls. Private to the platform: the game uses `scene.h`.
class World {
 public:
  static World& get();

  Object& createObject(std::string name);
  /// Runs `build`, and only then gives the components that it added their creation call.
  void wire(const std::function<void()>& build);
  static void markAsInstance(Object& root, std::string_view templatePath) { root.templatePath_ = templatePath; }

  void enrol(Component& component, TickCalls calls);
  void awaitStart(Component& component) { unstarted_.push_back(&component); }
  void indexTag(Object& object);
  void doom(Object& object);
  void doomScene(bool keptObjectsToo);

  // The steps of a tick
  void startNewComponents();
  void callPhysicsStep() { callEach(physicsStepCalls_, &Component::onPhysicsStep); }
  void callFrame() { callEach(frameCalls_, &Component::onFrame); }
  void callLateFrame() { callEach(lateFrameCalls_, &Component::onLateFrame); }
  void callOverlay() { callEach(overlayCalls_, &Component::onOverlay); }
  void destroyDoomed();

  void callApplicationPause(bool paused);
  void callQuit();

  /// Both in creation order.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  const std::vector<Object*>& taggedObjects() const { return tagged_; }

  Scheduler scheduler;

 private:
  void callEach(const std::vector<Component*>& components, void (Component::*call)());
  void sayFarewells();

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> tagged_;
  std::vector<Component*> unwired_;
  std::vector<Component*> unstarted_;
  std::vector<Component*> physicsStepCalls_;
  std::vector<Component*> frameCalls_;
  std::vector<Component*> lateFrameCalls_;
  std::vector<Component*> overlayCalls_;
  struct Farewell {
    Component* component;
    bool wasRunning;
  };
  std::vector<Farewell> farewells_;
  uint64_t objectsCreated_ = 0;
  int wiringDepth_ = 0;
  bool anyDoomed_ = false;
};

}  // namespace dunmarra
