#pragma once

#include <string_view>

/// The display languages, by their index in `GameConstants::lang`.
namespace dunmarra::languages {

/// Shows it at once and makes it the settings picker's place. An index out of range changes nothing.
void select(int index);
/// The one that is showing.
int selected();

/// What its speakers call it.
std::string_view ownName(int index);
std::string_view flagSprite(int index);

}  // namespace dunmarra::languages
