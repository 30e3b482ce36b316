#pragma once

#include <algorithm>

#include "state/controller_script.h"

namespace dunmarra::saves {

/// For a table from a file: every row is a different known team, with figures that a season could bring.
bool isSoundTable(const auto& table) {
  constexpr int kLargestFigure = 99;
  return std::ranges::all_of(table, [&table](const auto& row) {
    const auto [least, most] = std::minmax({row.win, row.lose, row.draw, row.pointss});
    const auto namesakes = std::ranges::count_if(table, [&row](const auto& other) { return other.name == row.name; });
    return indexOfTeam(row.name) && namesakes == 1 && least >= 0 && most <= kLargestFigure;
  });
}

}  // namespace dunmarra::saves
