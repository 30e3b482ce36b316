#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// Work that no frame waits for. The game's logic stays on its own thread: work here touches nothing that the game
// uses, logs nothing, and hands its result back for the game's thread to pick up.
namespace dunmarra::workers {

/// Runs `work` on a thread of its own.
void start(std::function<void()> work);

/// Blocks until no work is running, or for that long. For programs that tick faster than real time, where the
/// game's time-outs would otherwise pass before any work could end.
void waitUntilIdle(float seconds);

/// The result of work on another thread: `while (!job.done()) co_await nextFrame();`. Going before the work ends
/// abandons the result, and holds up nothing.
template <class Result>
class Job {
 public:
  explicit Job(std::function<Result()> work) : state_(std::make_shared<State>()) {
    start([state = state_, work = std::move(work)] {
      state->result.emplace(work());
      state->done.store(true, std::memory_order_release);
    });
  }

  bool done() const { return state_->done.load(std::memory_order_acquire); }
  /// Once it is done.
  Result& result() const { return *state_->result; }

 private:
  struct State {
    std::optional<Result> result;
    std::atomic<bool> done = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace dunmarra::workers
