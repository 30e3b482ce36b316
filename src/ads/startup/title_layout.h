#pragma once

#include <string_view>

#include "state/names.h"

namespace dunmarra {

class Object;

inline constexpr std::string_view kTitleScreen = templates::kTitleScreen;

/// Flat pictures only, so that it is up before any mesh has been built.
void buildTitleScreen(Object& root);

}  // namespace dunmarra
