#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace dunmarra {

/// Delayed calls and routines, each run in the order in which it was asked for.
class Scheduler {
 public:
  using Method = void (Component::*)();

  void callAfter(Component& owner, float seconds, Method method);
  void cancelCalls(const Component& owner, Method method);
  void start(Component& owner, Routine routine);
  void stopRoutines(const Component& owner);

  /// Once a tick.
  void advance();
  /// Frees what is over, cancelled, or whose owner is about to be destroyed.
  void dropFinished();

 private:
  // An entry is cancelled by emptying its owner, since it may be running at that moment.
  struct Call {
    Handle<Component> owner;
    Method method;
    clock::Countdown countdown;
  };
  struct Running {
    Handle<Component> owner;
    Routine routine;
  };

  std::vector<Call> calls_;
  std::vector<Running> routines_;
};

}  // namespace dunmarra
