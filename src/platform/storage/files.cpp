#include "platform/storage/files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/log.h"

namespace dunmarra::files {
namespace {

namespace fs = std::filesystem;

// The game saves often, and one line says all that a hundred would.
std::set<fs::path> failingFolders;

std::error_code lastError() {
  return {errno, std::generic_category()};
}

fs::path folderOf(const std::string& path) {
  return (fs::path(path).parent_path() / ".").lexically_normal();
}

void reportFailure(const fs::path& folder, std::error_code error) {
  if (!failingFolders.insert(folder).second) return;
  log::error("Cannot write to {} ({}). The game plays on, but progress is not saved.", folder.string(),
             error.message());
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::error_code writeAndSync(const std::string& path, std::string_view bytes) {
  constexpr mode_t kReadWrite = 0666;
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadWrite);
  if (file < 0) return lastError();
  std::error_code error;
  if (!writeAll(file, bytes) || ::fsync(file) != 0) error = lastError();
  if (::close(file) != 0 && !error) error = lastError();
  return error;
}

// A rename outlives a power cut only once its folder is synced.
void syncFolder(const fs::path& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

bool prepareFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0) error = lastError();
  if (error) reportFailure(folderOf(folder + "/"), error);
  return !error;
}

bool exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> read(const std::string& path, size_t maxBytes) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;

  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool writeSafely(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  const fs::path folder = folderOf(path);
  std::error_code error = writeAndSync(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    ::unlink(temporary.c_str());
    reportFailure(folder, error);
    return false;
  }
  syncFolder(folder);
  failingFolders.erase(folder);
  return true;
}

void setAside(const std::string& path, std::string_view reason) {
  std::string aside = path + ".damaged";
  for (int number = 2; files::exists(aside); ++number) aside = fmt::format("{}.damaged.{}", path, number);

  std::error_code error;
  fs::rename(path, aside, error);
  if (error) {
    log::warning("{} is damaged ({}) and cannot be set aside ({})", path, reason, error.message());
  } else {
    log::warning("{} is damaged ({}) and was set aside as {}", path, reason, fs::path(aside).filename().string());
  }
}

}  // namespace dunmarra::files
