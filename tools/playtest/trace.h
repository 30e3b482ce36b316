#pragma once

#include <string>
#include <string_view>

// Which screen each control that a script names was on, for the check that holds a journey's names against the screens
// that they are on.
namespace dunmarra::playtest::trace {

/// From now on, one JSON line a control that is reached, added to the end of that file.
void to(const std::string& path);
/// The script's line that is running.
void atLine(int number);
/// The template of the screen that the control is on; a control that no template made is the scene's.
void reached(std::string_view name, std::string_view screen);

}  // namespace dunmarra::playtest::trace
