#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace dunmarra::files {

/// Creates the folder if need be. False, with one log line, when nothing can be written there.
bool prepareFolder(const std::string& folder);

bool exists(const std::string& path);
/// Nothing when it is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> read(const std::string& path, size_t maxBytes = size_t{16} << 20U);
/// To a temporary name, synced, then renamed over the old file. A failure leaves that whole, and is logged once for
/// as long as its folder keeps failing.
bool writeSafely(const std::string& path, std::string_view bytes);
/// The same two for a file that belongs to no group and holds no progress, such as a downloaded picture: they may
/// run on a worker, so that no frame waits for a large file to reach the disk. They log nothing, and leave any
/// report to the game's thread.
std::optional<std::string> readAlone(const std::string& path, size_t maxBytes);
std::error_code writeAlone(const std::string& path, std::string_view bytes);
/// Adds to the end of a log, without waiting for the disk. A failure is logged like that of any other write.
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
