#pragma once

#include <string_view>

#include <sigc++/trackable.h>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace dunmarra {

class Collider;
class Object;
struct Contact;

/// A piece of behaviour or data on a scene object. Override the `on...` calls that you need, as public members.
/// Its routines, delayed calls and signal subscriptions (`sigc::mem_fun`) end with it.
class Component : public Tracked, public sigc::trackable {
 public:
  virtual ~Component() = default;

  /// Not yet there in a constructor: wait for `onAttach` or `onCreate`.
  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Created, enabled, on an active object and not about to be destroyed.
  bool running() const { return running_; }

  /// Calls a member function once, `seconds` of game time from now, even if the object is inactive by then.
  template <class T>
  void callAfter(float seconds, void (T::*method)()) {
    scheduleCall(seconds, static_cast<Method>(method));
  }
  template <class T>
  void cancelCalls(void (T::*method)()) {
    cancelScheduled(static_cast<Method>(method));
  }
  /// Runs the routine up to its first wait at once.
  void startRoutine(Routine routine);
  void stopRoutines();

  /// Destroys the instance of the template that this component is a part of.
  void closeScreen();
  /// Opens that template and closes this one.
  void replaceWith(std::string_view templatePath);

  /// Inside `Object::add`, before the rest of the template exists. For platform components.
  virtual void onAttach() {}
  /// Once, when its template is wired and its object is first active.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// Once, before its first frame.
  virtual void onStart() {}
  virtual void onPhysicsStep() {}
  virtual void onFrame() {}
  /// After every frame call and after animation.
  virtual void onLateFrame() {}
  /// The immediate-mode pass, over the scene and under the widgets. See `ui/overlay.h`.
  virtual void onOverlay() {}
  virtual void onDisable() {}
  /// Only for a component that had its `onCreate`. Handles to the dying objects still hold.
  virtual void onDestroy() {}

  virtual void onContactStart(const Contact& /*contact*/) {}
  /// In every step of a contact after its first.
  virtual void onContactStay(const Contact& /*contact*/) {}
  virtual void onContactEnd(const Contact& /*contact*/) {}
  /// Both the trigger's object and the one that entered it are told.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerLeave(Collider& /*other*/) {}

  /// The button on the same object was tapped.
  virtual void onTap() {}
  /// A finger went down on this object's button or collider.
  virtual void onPointerPress() {}

  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onQuit() {}

 private:
  friend class Object;
  friend class World;
  using Method = void (Component::*)();

  void scheduleCall(float seconds, Method method);
  void cancelScheduled(Method method);
  void refreshRunning();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool wired_ = false;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool doomed_ = false;
};

}  // namespace dunmarra
