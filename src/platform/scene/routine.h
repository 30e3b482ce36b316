#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/scene/clock.h"

namespace dunmarra {

/// What a routine can `co_await`.
struct Wait {
  clock::Countdown countdown;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().countdown = countdown;
  }
  void await_resume() const {}
};

inline Wait waitSeconds(float seconds) {
  return {clock::Countdown(seconds)};
}
/// Also passes while the game is paused.
inline Wait waitRealSeconds(float seconds) {
  return {clock::Countdown(seconds, true)};
}
/// Also passes while the game is paused.
inline Wait nextFrame() {
  return waitRealSeconds(0);
}

/// A member function that waits between its steps; run it with `Component::startRoutine`.
/// It outlives its caller, so it takes its arguments by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    clock::Countdown countdown;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { std::terminate(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  std::coroutine_handle<promise_type> frame() const { return frame_; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

}  // namespace dunmarra
