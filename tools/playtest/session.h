#pragma once

#include <string>

#include "platform/engine.h"

namespace dunmarra::playtest {

/// The engine, started and with the whole game registered, for as long as this lives. One to a process.
/// Without a data folder it is a fresh installation that leaves nothing behind: never the developer's own progress.
class Session {
 public:
  /// Throws a `Failure` if the engine does not start.
  explicit Session(engine::Options options);
  ~Session();

 private:
  void removeScratchFolder() const;

  std::string scratchFolder_;
};

}  // namespace dunmarra::playtest
