#include "platform/storage/files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace dunmarra::files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kReadWrite = 0666;

// The game saves often, and one line says all that a hundred would.
std::set<fs::path> failingFolders;

// A group is written into the first folder. Renaming that to the second is the one step that makes all of it count.
constexpr std::string_view kDraftGroup = "saving.tmp";
constexpr std::string_view kCompleteGroup = "saving";

int openGroups = 0;
/// The bytes of the open group, or of one that could not be written, by path.
std::map<std::string, std::string> held;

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

/// A folder where a file belongs would fail every write to it, and with that every group that it is part of.
void clearWayFor(const fs::path& file) {
  std::error_code ignored;
  if (fs::is_directory(file, ignored)) setAside(file, "a folder");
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

std::error_code renameOver(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code install(const fs::path& draft, const fs::path& file) {
  clearWayFor(file);
  return renameOver(draft, file);
}

fs::path dataFolder() {
  return folderOf(paths::dataFolder() + "/");
}

/// Moves what is left of a complete group into place. It may be cut short and run again any number of times.
std::error_code installCompleteGroup() {
  const fs::path group = dataFolder() / kCompleteGroup;
  std::error_code error;
  if (fs::is_regular_file(group, error)) setAside(group, "not a folder");
  if (!files::exists(group)) return {};
  const std::vector<fs::path> members(fs::directory_iterator(group, error), {});
  for (const fs::path& member : members) {
    if (!error) error = install(member, dataFolder() / member.filename());
  }
  syncFolder(dataFolder());
  if (!error) fs::remove(group, error);
  return error;
}

std::error_code writeCompleteGroup() {
  const fs::path draft = dataFolder() / kDraftGroup;
  std::error_code error;
  fs::remove_all(draft, error);
  if (!error) fs::create_directory(draft, error);
  for (const auto& [path, bytes] : held) {
    if (!error) error = writeAndSync(draft / fs::path(path).filename(), bytes);
  }
  syncFolder(draft);
  if (!error) error = renameOver(draft, dataFolder() / kCompleteGroup);
  syncFolder(dataFolder());
  return error;
}

bool writeHeld() {
  std::error_code error = installCompleteGroup();
  if (!error) error = writeCompleteGroup();
  if (!error) error = installCompleteGroup();
  if (error) {
    reportFailure(dataFolder(), error);
    return false;
  }
  held.clear();
  failingFolders.erase(dataFolder());
  return true;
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
  return held.contains(path) || fs::exists(path, ignored);
}

std::optional<std::string> read(const std::string& path, size_t maxBytes) {
  if (const auto found = held.find(path); found != held.end()) return found->second;
  return readAlone(path, maxBytes);
}

std::optional<std::string> readAlone(const std::string& path, size_t maxBytes) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;

  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool writeSafely(const std::string& path, std::string_view bytes) {
  const fs::path folder = folderOf(path);
  // After a group has failed, nothing that builds on it may reach the disk without it.
  if ((openGroups > 0 || !held.empty()) && folder == dataFolder()) {
    held[path] = bytes;
    return openGroups > 0 || writeHeld();
  }

  const std::string temporary = path + ".tmp";
  std::error_code error = writeAndSync(temporary, bytes);
  if (!error) error = install(temporary, path);
  if (error) {
    ::unlink(temporary.c_str());
    reportFailure(folder, error);
    return false;
  }
  syncFolder(folder);
  failingFolders.erase(folder);
  return true;
}

std::error_code writeAlone(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  std::error_code error = writeAndSync(temporary, bytes);
  if (!error) error = renameOver(temporary, path);
  if (error) {
    ::unlink(temporary.c_str());
  } else {
    syncFolder(folderOf(path));
  }
  return error;
}

void append(const std::string& path, std::string_view bytes) {
  clearWayFor(path);
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kReadWrite);
  if (file < 0 || !writeAll(file, bytes)) reportFailure(folderOf(path), lastError());
  if (file >= 0) ::close(file);
}

void beginGroup() {
  ++openGroups;
}

void endGroup() {
  if (--openGroups == 0 && !held.empty()) writeHeld();
}

void finishInterruptedGroup() {
  if (const std::error_code error = installCompleteGroup()) reportFailure(dataFolder(), error);
}

void setAside(const std::string& path, std::string_view reason) {
  std::string aside = path + ".damaged";
  for (int number = 2; files::exists(aside); ++number) aside = fmt::format("{}.damaged.{}", path, number);

  if (const std::error_code error = renameOver(path, aside)) {
    log::warning("{} is damaged ({}) and cannot be set aside ({})", path, reason, error.message());
  } else {
    log::warning("{} is damaged ({}) and was set aside as {}", path, reason, fs::path(aside).filename().string());
  }
}

}  // namespace dunmarra::files
