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
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);
void removeAll();

void save();

}  // namespace dunmarra::prefs
