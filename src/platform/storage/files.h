#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dunmarra::files {

bool exists(const std::string& path);
/// Nothing when it is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> read(const std::string& path, size_t maxBytes = size_t{16} << 20U);
/// To a temporary name, synced, then renamed over the old file. A failure is logged and leaves that whole.
bool writeSafely(const std::string& path, std::string_view bytes);
/// Renames a file that could not be understood to `NAME.damaged`, with one log line that gives the reason.
void setAside(const std::string& path, std::string_view reason);

}  // namespace dunmarra::files
