#include "platform/base/workers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace dunmarra::workers {
namespace {

// A kit's seven panels and the sprites of a new screen are painted side by side; more threads than that would
// mostly wait, and take memory, on a machine with many processors.
constexpr int kMostThreads = 16;
constexpr int kFewestThreads = 2;

std::atomic<bool> refusingThreads = false;

class Pool {
 public:
  Pool() = default;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // The one place where the pool ends: at the program's exit, after the work that is running. What nobody has begun
  // is dropped; whoever still waits for it would do it itself.
  ~Pool() {
    {
      const std::scoped_lock hold(lock_);
      ending_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  bool hand(std::shared_ptr<detail::Work> work) {
    const std::scoped_lock hold(lock_);
    if (ending_) return false;
    queue_.push_back(std::move(work));
    if (std::ssize(queue_) > idle_ && std::ssize(threads_) < capacity()) {
      try {
        if (refusingThreads) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        threads_.emplace_back([this] { serve(); });
      } catch (const std::system_error&) {
        // With threads of its own, the pool still takes the work, in its turn; with none, the caller does it.
        if (threads_.empty()) {
          queue_.pop_back();
          return false;
        }
      }
    }
    ++unfinished_;
    wake_.notify_one();
    return true;
  }

  void waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock hold(lock_);
    finished_.wait_until(hold, deadline, [this] { return unfinished_ == 0; });
  }

 private:
  void serve() {
    std::unique_lock hold(lock_);
    for (;;) {
      ++idle_;
      wake_.wait(hold, [this] { return ending_ || !queue_.empty(); });
      --idle_;
      if (ending_) return;
      const std::shared_ptr<detail::Work> work = std::move(queue_.front());
      queue_.pop_front();
      hold.unlock();
      work->runUnlessBegun();
      hold.lock();
      if (--unfinished_ == 0) finished_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<detail::Work>> queue_;
  std::vector<std::thread> threads_;
  int idle_ = 0;
  /// Queued, or running on a thread of the pool.
  int unfinished_ = 0;
  bool ending_ = false;
};

Pool& pool() {
  static Pool all;
  return all;
}

}  // namespace

int capacity() {
  const auto processors = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(processors - 1, kFewestThreads, kMostThreads);
}

void waitUntilIdle(float seconds) {
  pool().waitUntilIdle(
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
}

void refuseNewThreads() {
  refusingThreads = true;
}

namespace detail {

void Work::runUnlessBegun() noexcept {
  if (begun_.exchange(true, std::memory_order_acq_rel)) return;
  try {
    perform();
  } catch (...) {
    error_ = std::current_exception();
  }
  done_.store(true, std::memory_order_release);
  done_.notify_all();
}

void Work::finish() noexcept {
  runUnlessBegun();
  done_.wait(false, std::memory_order_acquire);
}

bool hand(std::shared_ptr<Work> work) {
  return pool().hand(std::move(work));
}

}  // namespace detail
}  // namespace dunmarra::workers
