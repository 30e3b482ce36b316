/*
 * Builds folder names as plain strings and creates nothing on disk.
 */
#include "platform/base/paths.h"

#include <cstdlib>
#include <filesystem>

namespace dunmarra::paths {
namespace {

std::string chosenDataFolder;

}  // namespace

const std::string& programFolder() {
  // Linux's link to the running program, read only on the first call.
  static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::string asset(std::string_view name) {
  return programFolder() + "/assets/" + std::string(name);
}

std::string userDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over in favour of the home folder.
  if (dataHome && *dataHome == '/') return std::string(dataHome) + "/dunmarra";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/dunmarra";
}

const std::string& dataFolder() {
  // Empty until `setDataFolder` has been called.
  return chosenDataFolder;
}

void setDataFolder(std::string folder) {
  chosenDataFolder = std::move(folder);
}

}  // namespace dunmarra::paths
