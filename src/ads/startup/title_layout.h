#pragma once

#include <string_view>

namespace dunmarra {

class Object;

inline constexpr std::string_view kTitleScreen = "Menus/TitleScreen";

/// Flat pictures only, so that it is up before any mesh has been built.
void buildTitleScreen(Object& root);

}  // namespace dunmarra
