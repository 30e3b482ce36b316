#pragma once

#include <string>
#include <string_view>

/// The flat store of ints, floats and strings in `prefs.json`. A key of another type reads as its default.
/// It is written on `save`, and by the engine on a scene load, a pause and quit.
namespace dunmarra::prefs {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
bool has(std::string_view key);

void setInt(std::string_view key, int value);
/// A value that is not finite is refused.
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);
void removeAll();

/// Touches the disk only when something has changed.
void save();
/// The engine's, at start. A damaged file is set aside and the last good copy takes its place.
void load();

}  // namespace dunmarra::prefs
