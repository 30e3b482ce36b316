#pragma once

#include <string>
#include <string_view>

/// Addresses, identifiers and switches from `assets/settings.json`, under the file given with `--settings`.
/// A dot in a key leads into a nested object. A missing key, or one of another type, gives the fallback.
namespace dunmarra::settings {

std::string text(std::string_view key, std::string_view fallback = {});
double number(std::string_view key, double fallback = 0);
bool flag(std::string_view key, bool fallback = false);

/// Lays a JSON object over the present settings. False, with a log line and no change, for anything else.
bool overlay(std::string_view json);
/// The same for the content of a file.
bool overlayFile(const std::string& path);

}  // namespace dunmarra::settings
