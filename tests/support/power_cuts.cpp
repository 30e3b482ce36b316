/*
 * Copies the data folder at each moment a power cut could matter, by standing in for fsync and
 * rename while an action runs. Afterwards each copy is started from as if after a restart.
 */
#include "support/power_cuts.h"

#include <filesystem>

#include "platform/base/paths.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace dunmarra::test {
namespace {

namespace fs = std::filesystem;

bool watching = false;
std::vector<std::string> copies;

void copyDataFolder() {
  if (!watching) return;
  copies.push_back(paths::dataFolder() + "-cut" + std::to_string(copies.size()));
  fs::copy(paths::dataFolder(), copies.back(), fs::copy_options::recursive);
}

void startFrom(const std::string& folder) {
  paths::setDataFolder(folder);
  // An interrupted group is finished before the prefs are loaded, so that they are read from the
  // completed files.
  files::finishInterruptedGroup();
  prefs::load();
}

}  // namespace

std::vector<std::string> foundAfterPowerCuts(const std::function<void()>& action,
                                             const std::function<std::string()>& describe) {
  watching = true;
  copyDataFolder();
  action();
  copyDataFolder();
  // Switched off before the copies are opened, or a sync or rename during their recovery would add
  // to the list being walked.
  watching = false;

  const std::string realFolder = paths::dataFolder();
  std::vector<std::string> found;
  for (const std::string& copy : copies) {
    startFrom(copy);
    if (std::string state = describe(); found.empty() || found.back() != state) found.push_back(std::move(state));
    fs::remove_all(copy);
  }
  copies.clear();
  // Leaves the process on the real folder again.
  startFrom(realFolder);
  return found;
}

}  // namespace dunmarra::test

// The linker sends the game's calls here.
extern "C" {

int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

int __wrap_fsync(int file) {
  dunmarra::test::copyDataFolder();
  return __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
  dunmarra::test::copyDataFolder();
  return __real_rename(from, to);
}
}
