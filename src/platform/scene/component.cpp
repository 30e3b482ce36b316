/*
 * Decides when a component's lifecycle calls are made, and passes its delayed calls and routines
 * to the world's scheduler. Switching a component or its object ends in refreshRunning(), which
 * compares the wanted state with the current one and makes only the calls for the difference.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace dunmarra {

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refreshRunning();
}

void Component::refreshRunning() {
  if (!wired_ || doomed_) return;
  if (!created_ && object_->active()) {
    // Set first, so that a refresh from inside onCreate does not call it again.
    created_ = true;
    onCreate();
    if (doomed_) return;
  }

  // Worked out after onCreate, which may have switched the component or its object off: then
  // onEnable is not called.
  const bool shouldRun = created_ && enabled_ && object_->active();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_) {
    if (!started_) World::get().awaitStart(*this);
    onEnable();
  } else {
    onDisable();
  }
}

void Component::scheduleCall(float seconds, Method method) {
  World::get().scheduler.callAfter(*this, seconds, method);
}

void Component::cancelScheduled(Method method) {
  World::get().scheduler.cancelCalls(*this, method);
}

void Component::startRoutine(Routine routine) {
  World::get().scheduler.start(*this, std::move(routine));
}

void Component::stopRoutines() {
  World::get().scheduler.stopRoutines(*this);
}

void Component::closeScreen() {
  // Stops at the nearest object with a template path, or at the root if there is none.
  Object* screen = object_;
  while (screen->templatePath().empty() && screen->parent()) screen = screen->parent();
  screen->destroy();
}

void Component::replaceWith(std::string_view templatePath) {
  scene::instantiate(templatePath);
  closeScreen();
}

}  // namespace dunmarra
