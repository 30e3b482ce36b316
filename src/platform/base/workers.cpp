#include "platform/base/workers.h"

#include <chrono>
#include <future>
#include <vector>

namespace dunmarra::workers {
namespace {

// A future from std::async joins its thread when it goes. They are kept here, so that only the program's exit
// waits for work that nobody wants any more.
std::vector<std::future<void>>& running() {
  static std::vector<std::future<void>> all;
  return all;
}

void forgetFinished() {
  std::erase_if(running(), [](const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

}  // namespace

void start(std::function<void()> work) {
  forgetFinished();
  running().push_back(std::async(std::launch::async, std::move(work)));
}

void waitUntilIdle(float seconds) {
  if (running().empty()) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (const auto& worker : running()) worker.wait_until(deadline);
  forgetFinished();
}

}  // namespace dunmarra::workers
