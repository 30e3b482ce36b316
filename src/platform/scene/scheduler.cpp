/*
 * Runs delayed calls and coroutines on behalf of components. `advance` counts down the live
 * entries, first the calls and then the routines, and fires those that are due. Cancelling only
 * empties an entry's owner; `dropFinished` erases it later.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/object.h"

namespace dunmarra {
namespace {

bool isLive(const Handle<Component>& owner) {
  return owner && !owner->object().doomed();
}

}  // namespace

void Scheduler::callAfter(Component& owner, float seconds, Method method) {
  calls_.push_back({owner, method, clock::Countdown(seconds)});
}

void Scheduler::cancelCalls(const Component& owner, Method method) {
  for (Call& call : calls_) {
    if (call.owner == &owner && call.method == method) call.owner = nullptr;
  }
}

void Scheduler::start(Component& owner, Routine routine) {
  const auto frame = routine.frame();
  // Stored before it is resumed, so that `stopRoutines` called from its first step finds it.
  routines_.push_back({owner, std::move(routine)});
  frame.resume();
}

void Scheduler::stopRoutines(const Component& owner) {
  for (Running& running : routines_) {
    if (running.owner == &owner) running.owner = nullptr;
  }
}

// By index: a call or a routine may ask for more of either.
void Scheduler::advance() {
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (!isLive(calls_[i].owner) || !calls_[i].countdown.elapse()) continue;
    Component* owner = calls_[i].owner.get();
    // Emptied first, so the method may ask for itself again with `callAfter` and only the new
    // entry remains.
    calls_[i].owner = nullptr;
    (owner->*calls_[i].method)();
  }
  for (size_t i = 0; i < routines_.size(); ++i) {
    const auto frame = routines_[i].routine.frame();
    // Resuming a finished coroutine is undefined, and one that has ended stays in the list until
    // `dropFinished`.
    if (isLive(routines_[i].owner) && !frame.done() && frame.promise().countdown.elapse()) frame.resume();
  }
  dropFinished();
}

void Scheduler::dropFinished() {
  std::erase_if(calls_, [](const Call& call) { return !isLive(call.owner); });
  std::erase_if(routines_, [](const Running& each) { return !isLive(each.owner) || each.routine.frame().done(); });
}

}  // namespace dunmarra
