#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// The program's one pool of threads, for work that the game's thread would rather not wait for. The game's logic
// stays on its own thread: work handed to the pool is given all its input when it is handed over, touches no file,
// font or game state of its own accord, logs nothing, and hands its result back for the game's thread to pick up.
// The pool starts its threads as work comes, up to `capacity`, and ends with the program, which waits for the work
// that is running and drops what nobody has begun.
namespace dunmarra::workers {

/// The most threads the pool holds: one for each of the machine's processors but the game's, within bounds.
int capacity();

/// Blocks until no work is queued or running, or for that long. For programs that tick faster than real time, where
/// the game's time-outs would otherwise pass before any work could end.
void waitUntilIdle(float seconds);

/// From now on no thread of the pool can start, as on a machine that has none left to give: work that the pool's
/// running threads can't take then runs where it is handed over. For tests.
void refuseNewThreads();

namespace detail {

/// One piece of work, run once: by a thread of the pool, or by whoever needs it before a thread has begun it.
class Work {
 public:
  virtual ~Work() = default;
  /// Runs it here, unless another thread has begun it. What it throws is kept for whoever takes its result.
  void runUnlessBegun() noexcept;
  /// Runs it here if no thread has begun it, or else waits until it is done.
  void finish() noexcept;
  /// Also when it threw.
  bool done() const { return done_.load(std::memory_order_acquire); }
  /// Once it is done.
  void rethrow() const {
    if (error_) std::rethrow_exception(error_);
  }

 protected:
  virtual void perform() = 0;

 private:
  std::atomic<bool> begun_ = false;
  std::atomic<bool> done_ = false;
  std::exception_ptr error_;
};

/// False when no thread of the pool can take it: the caller then runs it itself.
bool hand(std::shared_ptr<Work> work);

}  // namespace detail

/// Work on the pool and its result: `while (!job.done()) co_await nextFrame();`, or `job.result()`, which waits.
/// Going before the work ends abandons the result, and holds up nothing.
template <class Result>
class Job {
 public:
  explicit Job(std::function<Result()> work) : state_(std::make_shared<State>(std::move(work))) {
    // A pool that can't take it does not keep it from being done.
    if (!detail::hand(state_)) state_->runUnlessBegun();
  }

  /// Also when the work threw.
  bool done() const { return state_->done(); }
  /// Waits for the work, doing it here if no thread has begun it yet, then gives its result, or throws what it
  /// threw.
  std::add_lvalue_reference_t<Result> result() const {
    state_->finish();
    state_->rethrow();
    if constexpr (!std::is_void_v<Result>) return *state_->result;
  }

 private:
  using Stored = std::conditional_t<std::is_void_v<Result>, bool, Result>;

  struct State final : detail::Work {
    explicit State(std::function<Result()> work) : work(std::move(work)) {}

    void perform() override {
      // What the work was handed goes as soon as it is done with.
      const std::function<Result()> once = std::exchange(work, nullptr);
      if constexpr (std::is_void_v<Result>) {
        once();
      } else {
        result.emplace(once());
      }
    }

    std::function<Result()> work;
    std::optional<Stored> result;
  };

  std::shared_ptr<State> state_;
};

}  // namespace dunmarra::workers
