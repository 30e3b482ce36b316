#pragma once

#include <string_view>

namespace dunmarra::templates {

// With the game's other paths in state/names.h, but the art registers it.
inline constexpr std::string_view kCashExplode = "Effects/CashExplode";

}  // namespace dunmarra::templates

namespace dunmarra {

/// Registers this layer's scenes, templates and assets under their names. Called once, at start-up.
void registerArt();

}  // namespace dunmarra
