#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/base/log.h"

namespace dunmarra {

/// Shared by a thing and the handles to it, and outlives the thing for as long as one of them does.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline() {
    if (state_) release();
  }

  bool alive() const { return state_ && state_->alive; }

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool alive = true;
  };

  void release();

  State* state_ = nullptr;
};

/// The base of whatever a `Handle` can refer to.
class Tracked {
 public:
  Tracked() { lifeline_.state_ = new Lifeline::State; }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifeline& lifeline() const { return lifeline_; }

 protected:
  ~Tracked() { lifeline_.state_->alive = false; }

 private:
  Lifeline lifeline_;
};

/// A reference to an object or component that reads as empty once that is gone. Keep these, not pointers.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U* target)
      : target_(target), lifeline_(target ? target->lifeline() : Lifeline()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return lifeline_.alive() ? target_ : nullptr; }
  explicit operator bool() const { return lifeline_.alive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifeline_.alive() || !target_) log::fatal("an empty handle was used");
    return *target_;
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace dunmarra
