#include "platform/storage/files.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
constexpr std::string_view kLockFile = "in-use.lock";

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

/// Of the name itself, or of what a link leads to where that is asked for.
std::optional<fs::file_type> typeAt(const fs::path& path, bool followLink = false) {
  std::error_code error;
  const fs::file_status status = followLink ? fs::status(path, error) : fs::symlink_status(path, error);
  if (error || !fs::exists(status)) return std::nullopt;
  return status.type();
}

std::string_view describe(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::symlink: return "a link";
    case fs::file_type::fifo: return "a pipe";
    default: return "not a plain file";
  }
}

/// `setAside`, under a name of its own.
void setAsideAs(const fs::path& path, const std::string& name, std::string_view reason);

/// Whatever stands where a plain file belongs is set aside: a folder would fail every write to it, and with that every
/// group that it is part of; a link would lead the write out of the data folder, and a pipe would hold it for ever.
void clearWayFor(const fs::path& file) {
  const std::optional<fs::file_type> type = typeAt(file);
  if (type && *type != fs::file_type::regular) setAside(file, describe(*type));
}

/// Opens a plain file, and nothing else: no pipe is waited on, and no link followed unless that is asked for.
int openPlain(const fs::path& path, int flags, bool followLink = false) {
  const int file = ::open(path.c_str(), flags | (followLink ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC, kReadWrite);
  if (file < 0) return file;
  struct stat status {};
  if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return file;
  ::close(file);
  errno = EINVAL;
  return -1;
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

/// Into a file made new, whatever was left or planted under its name.
std::error_code writeAndSync(const fs::path& path, std::string_view bytes) {
  ::unlink(path.c_str());
  const int file = openPlain(path, O_WRONLY | O_CREAT | O_EXCL);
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
  if (const std::optional<fs::file_type> type = typeAt(group); type && *type != fs::file_type::directory) {
    setAside(group, describe(*type));
  }
  if (!typeAt(group)) return {};
  const std::vector<fs::path> members(fs::directory_iterator(group, error), {});
  for (const fs::path& member : members) {
    if (error) break;
    if (const std::optional<fs::file_type> type = typeAt(member); type == fs::file_type::regular) {
      error = install(member, dataFolder() / member.filename());
    } else if (type) {
      // The game puts only plain files there. Anything else is set aside beside the group, which could otherwise
      // never be done with, and every write after it would wait.
      const fs::path aside = dataFolder() / fmt::format("{}.{}", kCompleteGroup, member.filename().string());
      setAsideAs(member, aside.string(), describe(*type));
    }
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

/// Through a temporary file, outside any group. `clearWay` first sets aside whatever stands in the file's place, with a
/// log line; without it a link in the way is replaced by the file, as renaming over a link replaces the link.
std::error_code writeThroughTemporary(const std::string& path, std::string_view bytes, bool clearWay) {
  const std::string temporary = path + ".tmp";
  // Anything else left there goes as the file is made, but a folder would fail every write of the file.
  if (clearWay && typeAt(temporary) == fs::file_type::directory) {
    setAside(temporary, describe(fs::file_type::directory));
  }
  std::error_code error = writeAndSync(temporary, bytes);
  if (!error) error = clearWay ? install(temporary, path) : renameOver(temporary, path);
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  syncFolder(folderOf(path));
  return {};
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

bool holdFolder(const std::string& folder) {
  static int lockHandle = -1;
  if (lockHandle >= 0) ::close(lockHandle);
  lockHandle = -1;
  // A folder that cannot be written cannot be overwritten either.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return true;
  // The system lets the lock go when the game ends in whatever way, power cuts included.
  const fs::path lock = fs::path(folder) / kLockFile;
  // A lock that cannot be opened would let every game in, this one and all that come after: whatever stands there is
  // set aside, as in place of any other file of the game's, and a plain file is made in its place.
  clearWayFor(lock);
  lockHandle = openPlain(lock, O_RDWR | O_CREAT);
  std::error_code error = lockHandle < 0 ? lastError() : std::error_code();
  if (error && typeAt(lock)) {
    setAside(lock, fmt::format("cannot be opened: {}", error.message()));
    lockHandle = openPlain(lock, O_RDWR | O_CREAT);
    error = lockHandle < 0 ? lastError() : std::error_code();
  }
  // Where not even an empty file can be made, every save fails as well, and says so: there is nothing to overwrite.
  if (error == std::errc::no_space_on_device || error.value() == EDQUOT) return true;
  if (!error && ::flock(lockHandle, LOCK_EX | LOCK_NB) == 0) return true;
  if (!error) error = lastError();
  if (lockHandle >= 0) ::close(lockHandle);
  lockHandle = -1;
  if (error == std::errc::resource_unavailable_try_again) {
    log::error("Another game is playing from {}. Close it first, or give this one a folder of its own.", folder);
  } else {
    log::error("Cannot hold {} for this game alone ({}). Give it a folder of its own.", folder, error.message());
  }
  return false;
}

bool exists(const std::string& path) {
  return held.contains(path) || typeAt(path).has_value();
}

namespace {

/// Touches nothing of the game's, and logs nothing, so that a worker may call it too.
std::optional<std::string> readPlain(const std::string& path, size_t maxBytes, Fault& why) {
  // The game's own files are never links; what it ships may be.
  const bool followLink = folderOf(path) != dataFolder();
  const std::optional<fs::file_type> type = typeAt(path, followLink);
  if (!type) {
    why = Fault::Missing;
    return std::nullopt;
  }
  if (*type != fs::file_type::regular) {
    why = Fault::Damaged;
    return std::nullopt;
  }
  const int file = openPlain(path, O_RDONLY, followLink);
  struct stat status {};
  if (file < 0 || ::fstat(file, &status) != 0) {
    why = errno == ELOOP || errno == EINVAL ? Fault::Damaged : Fault::Unreadable;
    if (file >= 0) ::close(file);
    return std::nullopt;
  }
  if (static_cast<uintmax_t>(status.st_size) > maxBytes) {
    ::close(file);
    why = Fault::Damaged;
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  ::close(file);
  if (done != bytes.size()) {
    why = Fault::Unreadable;
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<std::string> read(const std::string& path, size_t maxBytes, Fault* fault) {
  Fault ignored{};
  Fault& why = fault ? *fault : ignored;
  why = Fault::None;
  if (const auto found = held.find(path); found != held.end()) return found->second;
  return readPlain(path, maxBytes, why);
}

std::optional<std::string> readAlone(const std::string& path, size_t maxBytes) {
  Fault ignored{};
  return readPlain(path, maxBytes, ignored);
}

bool writeSafely(const std::string& path, std::string_view bytes) {
  const fs::path folder = folderOf(path);
  // After a write has failed, nothing that builds on it may reach the disk without it: it goes with the next one.
  if ((openGroups > 0 || !held.empty()) && folder == dataFolder()) {
    held[path] = bytes;
    return openGroups > 0 || writeHeld();
  }
  if (const std::error_code error = writeThroughTemporary(path, bytes, true)) {
    reportFailure(folder, error);
    if (folder == dataFolder()) held[path] = bytes;
    return false;
  }
  failingFolders.erase(folder);
  return true;
}

std::error_code writeAlone(const std::string& path, std::string_view bytes) {
  return writeThroughTemporary(path, bytes, false);
}

void append(const std::string& path, std::string_view bytes) {
  // One line for as long as the log keeps failing.
  static std::set<std::string> failing;
  clearWayFor(path);
  const int file = openPlain(path, O_WRONLY | O_CREAT | O_APPEND);
  std::error_code error;
  if (file < 0 || !writeAll(file, bytes)) error = lastError();
  if (file >= 0) ::close(file);
  if (!error) {
    failing.erase(path);
  } else if (failing.insert(path).second) {
    log::warning("Cannot add to {} ({})", path, error.message());
  }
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
  setAsideAs(path, path, reason);
}

namespace {

void setAsideAs(const fs::path& path, const std::string& name, std::string_view reason) {
  std::string aside = name + ".damaged";
  for (int number = 2; files::exists(aside); ++number) aside = fmt::format("{}.damaged.{}", name, number);

  if (const std::error_code error = renameOver(path, aside)) {
    log::warning("{} is damaged ({}) and cannot be set aside ({})", path.string(), reason, error.message());
  } else {
    log::warning("{} is damaged ({}) and was set aside as {}", path.string(), reason,
                 fs::path(aside).filename().string());
  }
}

}  // namespace

}  // namespace dunmarra::files
