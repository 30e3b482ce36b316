#pragma once

#include <string_view>

/// The display languages, by their index in `GameConstants::lang`.
namespace dunmarra::languages {

/// Shows it at once, and the localisation keeps it. The settings picker's place is stored only as the settings dialog
/// closes. An index out of range changes nothing.
void select(int index);
/// The one that is showing.
int selected();

/// What its speakers call it.
std::string_view ownName(int index);
std::string_view flagSprite(int index);

}  // namespace dunmarra::languages
