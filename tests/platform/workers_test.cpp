#include "platform/base/workers.h"

#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace dunmarra {
namespace {

using namespace std::chrono_literals;

constexpr float kPatienceSeconds = 5;

// One rule, whether the work gives something or not: it is done, and whoever takes its result gets what it threw.
TEST(Workers, AJobThatThrowsIsDoneAndPassesOnWhatItThrew) {
  const workers::Job<int> number([]() -> int { throw std::runtime_error("no number"); });
  const workers::Job<void> nothing([] { throw std::out_of_range("no room"); });
  workers::waitUntilIdle(kPatienceSeconds);
  ASSERT_TRUE(number.done());
  ASSERT_TRUE(nothing.done());
  EXPECT_THROW(number.result(), std::runtime_error);
  EXPECT_THROW(nothing.result(), std::out_of_range);
  // Taken again, it says the same.
  EXPECT_THROW(number.result(), std::runtime_error);
}

// Whoever waits for work that no thread has begun does it, so work that waits for work of its own never waits for
// a thread that is itself waiting, however many there are.
TEST(Workers, WorkThatWaitsForMoreWorkEndsWithEveryThreadBusy) {
  const auto inner = [] {
    std::this_thread::sleep_for(1ms);
    return 1;
  };
  std::vector<workers::Job<int>> outer;
  for (int i = 0; i < 3 * workers::capacity(); ++i) {
    outer.emplace_back([inner] {
      std::vector<workers::Job<int>> parts;
      for (int part = 0; part < 7; ++part) parts.emplace_back(inner);
      int sum = 0;
      for (const workers::Job<int>& part : parts) sum += part.result();
      return sum;
    });
  }
  for (const workers::Job<int>& job : outer) EXPECT_EQ(job.result(), 7);
}

TEST(Workers, ThePoolHoldsNoMoreThreadsThanItsCapacity) {
  std::vector<workers::Job<std::thread::id>> jobs;
  for (int i = 0; i < 10 * workers::capacity(); ++i) {
    jobs.emplace_back([] {
      std::this_thread::sleep_for(2ms);
      return std::this_thread::get_id();
    });
  }
  workers::waitUntilIdle(kPatienceSeconds);
  std::set<std::thread::id> workersSeen;
  for (const auto& job : jobs) workersSeen.insert(job.result());
  EXPECT_FALSE(workersSeen.contains(std::this_thread::get_id()));
  EXPECT_LE(std::ssize(workersSeen), workers::capacity());
  EXPECT_GT(std::ssize(workersSeen), 1) << "The work is done side by side.";
  EXPECT_GE(workers::capacity(), 2);
}

// When no thread can start, the work is done where it is handed over, rather than its caller getting the error.
TEST(Workers, WorkIsDoneInPlaceWhenNoThreadCanStart) {
  workers::refuseNewThreads();
  const workers::Job<std::thread::id> job([] { return std::this_thread::get_id(); });
  EXPECT_TRUE(job.done());
  EXPECT_EQ(job.result(), std::this_thread::get_id());
}

// A pool that has threads already goes on using them once no more can start.
TEST(Workers, ThreadsThatStartedStillTakeWorkOnceNoMoreCan) {
  const workers::Job<std::thread::id> first([] { return std::this_thread::get_id(); });
  workers::waitUntilIdle(kPatienceSeconds);
  const std::thread::id worker = first.result();
  workers::refuseNewThreads();
  const workers::Job<std::thread::id> later([] { return std::this_thread::get_id(); });
  workers::waitUntilIdle(kPatienceSeconds);
  EXPECT_TRUE(later.done());
  EXPECT_NE(later.result(), std::this_thread::get_id());
  EXPECT_NE(worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace dunmarra
