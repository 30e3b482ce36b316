#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace dunmarra::files {

/// Creates the folder if need be. False, with one log line, when nothing can be written there.
bool prepareFolder(const std::string& folder);

/// Holds the folder for this game for as long as it runs, in place of any that was held before. False, with one log
/// line, when another game holds it: two games on one folder would overwrite each other's progress.
bool holdFolder(const std::string& folder);

/// Also a link that leads nowhere, or anything else that stands under the name.
bool exists(const std::string& path);

/// Why `read` gave nothing.
enum class Fault {
  None,
  Missing,
  /// Too long, or not a plain file: a link, a pipe, a folder. Such a file is to be set aside.
  Damaged,
  /// The system could not read it, which says nothing of what it holds.
  Unreadable,
};
/// Nothing when it is missing, unreadable, longer than `maxBytes` or not a plain file. In the data folder no link is
/// followed.
std::optional<std::string> read(const std::string& path, size_t maxBytes = size_t{16} << 20U, Fault* fault = nullptr);
/// Progress. To a new temporary file, synced, then renamed over the old one; no link is followed. A failure leaves the
/// old file whole, is logged once for as long as its folder keeps failing, and in the data folder it is read as if it
/// had been written and goes with the next write there.
bool writeSafely(const std::string& path, std::string_view bytes);
/// The same two for a file that belongs to no group and holds no progress, such as a downloaded picture: they may
/// run on a worker, so that no frame waits for a large file to reach the disk. They log nothing, and leave any
/// report to the game's thread.
std::optional<std::string> readAlone(const std::string& path, size_t maxBytes);
std::error_code writeAlone(const std::string& path, std::string_view bytes);
/// Adds to the end of a log, without waiting for the disk. A failure is one log line while it lasts.
void append(const std::string& path, std::string_view bytes);
/// Renames a file that could not be understood to `NAME.damaged`, with one log line that gives the reason.
/// One that was set aside earlier stays: the later ones are numbered.
void setAside(const std::string& path, std::string_view reason);

/// For `Transaction`. Between the two, writes to the data folder are held back, and read as if they had been made.
/// The outermost end writes all of them or none; after a failure they go with the next write.
void beginGroup();
void endGroup();
/// The engine's, at start, before anything is read.
void finishInterruptedGroup();

}  // namespace dunmarra::files
