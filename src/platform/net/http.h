#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/workers.h"

namespace dunmarra::http {

struct Limits {
  /// Of the body, after any decompression.
  size_t bytes = size_t{1} << 20U;
  /// Of the wall clock, for the whole transfer.
  float seconds = 30;
};

/// A GET request that runs on the workers' pool, so no frame waits for it: `while (!download.done()) co_await
/// nextFrame();`. It follows only http and https, also through redirects. Destroying it abandons it at once.
class Download {
 public:
  explicit Download(std::string url, Limits limits = {});
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;
  ~Download();

  bool done() const;
  /// Done, with a whole answer within the limits and a status of 200 to 299.
  bool succeeded() const;
  /// Empty unless it succeeded.
  const std::string& body() const;
  /// The same, moved out, since copying a large one would hold up a frame. Empty from then on.
  std::string takeBody();

 private:
  struct Transfer;
  std::shared_ptr<Transfer> transfer_;
  std::optional<workers::Job<void>> running_;
};

/// Blocks until no download, nor any other work of `workers`, is running, or for that long. For programs that tick
/// faster than real time, where the game's time-outs would otherwise pass before any server could answer.
void waitUntilIdle(float seconds);

}  // namespace dunmarra::http
