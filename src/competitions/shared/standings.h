#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/saves/table_check.h"

// What the world cup's groups and the league do alike with a table: any range of `tournamentTeam` or `leaguaeTeam`.
namespace dunmarra {

using Winner = GameConstants::Winner;

/// The codes of the user's team and of the one that it plays.
struct Fixture {
  std::string own;
  std::string opponent;
};

/// An amount for each way in which a match can end.
struct PerResult {
  int win;
  int draw;
  int lose;

  constexpr int of(Winner result) const {
    return result == Winner::PLAYER ? win : result == Winner::DRAW ? draw : lose;
  }
};

/// A simulated match is given as the points that each side takes from it.
inline constexpr PerResult kSimulated{.win = 2, .draw = 1, .lose = 0};

namespace standings {

/// `result` is from the row's own side.
void credit(auto& row, Winner result, int points) {
  ++(result == Winner::PLAYER ? row.win : result == Winner::DRAW ? row.draw : row.lose);
  row.pointss += points;
}

/// Books the user's match on both rows. From then on the opponent counts as met.
void creditMatch(auto&& table, const Fixture& fixture, Winner result, const PerResult& points) {
  const Winner reversed = result == Winner::PLAYER ? Winner::AI : result == Winner::AI ? Winner::PLAYER : result;
  for (auto& row : table) {
    if (row.name == fixture.own) {
      credit(row, result, points.of(result));
    } else if (row.name == fixture.opponent) {
      credit(row, reversed, points.of(reversed));
      row.alreadyPlayedWithHost = true;
    }
  }
}

/// Books a simulated match on a row, as the points that it took from it.
void creditSimulated(auto& row, int points) {
  credit(row,
         points == kSimulated.win    ? Winner::PLAYER
         : points == kSimulated.draw ? Winner::DRAW
                                     : Winner::AI,
         points);
}

/// Hands the simulated points, in order, to the rows that took no part in the user's match.
void creditOthers(auto&& table, const Fixture& fixture, std::span<const int> points) {
  auto next = points.begin();
  for (auto& row : table) {
    if (row.name == fixture.own || row.name == fixture.opponent || next == points.end()) continue;
    creditSimulated(row, *next++);
  }
}

/// The first team that the user's has yet to meet, or the last other one if a stored table has run out of those.
std::string nextOpponent(const auto& table, std::string_view own) {
  std::string opponent;
  for (const auto& row : table) {
    if (row.name == own) continue;
    opponent = row.name;
    if (!row.alreadyPlayedWithHost) break;
  }
  return opponent;
}

bool includes(const auto& table, std::string_view team) {
  return std::ranges::any_of(table, [team](const auto& row) { return row.name == team; });
}

/// For a table from a file: every row is a different known team, with figures that a season could bring.
bool isSound(const auto& table) {
  return saves::isSoundTable(table);
}

/// Flags the row that was drawn for that round.
void markPlaying(auto& table, int round) {
  const auto row = std::ranges::find_if(table, [round](const auto& team) { return team.matchNumber == round; });
  if (row != table.end()) row->playing = true;
}

}  // namespace standings
}  // namespace dunmarra
