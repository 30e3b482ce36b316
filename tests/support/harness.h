#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

// Every test starts in a process of its own, with the engine started on an empty data folder, the whole game
// registered and no scene loaded. It fails if it asks for an asset that does not exist.
namespace dunmarra::test {

void tick(int count = 1);
void wait(float seconds);
/// Loads the scene and lets it start.
void loadScene(std::string_view name);

/// The path of a file in `tests/fixtures/`.
std::string fixture(std::string_view name);

/// For a test that asks for unknown assets on purpose.
void expectMissingAssets(int count);

/// The opponent pool as the profile leaves it once it has taken clubs out: twelve team codes, apart by blanks.
void setOpponentPool(std::string_view codes);

/// Collects the lines that are logged while it lives.
class LogCapture {
 public:
  explicit LogCapture(log::Level lowest = log::Level::Warning);
  ~LogCapture();

  std::vector<std::string> lines;
};

}  // namespace dunmarra::test
