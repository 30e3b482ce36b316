/*
 * Ties the engine's lifetime, and that of a temporary data folder if none was given, to one
 * object.
 */
#include "playtest/session.h"

#include <cstdlib>
#include <filesystem>

#include "app/catalog.h"
#include "playtest/driver.h"
#include "playtest/view.h"

namespace dunmarra::playtest {

Session::Session(engine::Options options) {
  if (options.dataFolder.empty()) {
    scratchFolder_ = std::filesystem::temp_directory_path() / "dunmarra-playtest-XXXXXX";
    if (!mkdtemp(scratchFolder_.data())) fail("no temporary folder can be made");
    options.dataFolder = scratchFolder_;
  }
  if (!engine::start(options)) {
    // The destructor does not run when a constructor throws, so the folder has to go here.
    removeScratchFolder();
    fail("the game did not start");
  }
  registerGame();
}

Session::~Session() {
  setBeforeTick({});
  engine::stop();
  stopDrawing();
  removeScratchFolder();
}

void Session::removeScratchFolder() const {
  std::error_code ignored;
  // Stays empty when the caller named a data folder, which is therefore left alone.
  if (!scratchFolder_.empty()) std::filesystem::remove_all(scratchFolder_, ignored);
}

}  // namespace dunmarra::playtest
