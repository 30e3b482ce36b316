/*
 * Draws a league, books its rounds and finds its leaders, on a table that the caller owns. Row
 * order carries meaning: after a round the rows run from the fewest points to the most, and both
 * the next round's pairing and the search for winners rely on it.
 */
#include "competitions/league/league_rules.h"

#include "platform/base/log.h"

namespace dunmarra::league {
namespace {

// The other teams are numbered by round from 0, and no round has this number.
constexpr int kOwnMatchNumber = GameConstants::kLeagueTeams;

constexpr PerResult kPoints{GameConstants::leaguaeMatchWinPoints, GameConstants::leaguaeMatchDrawPoints,
                            GameConstants::leaguaeMatchLosePoints};

TeamCodes reshuffle(TeamCodes codes, Random& random) {
  constexpr int kCodes = std::tuple_size_v<TeamCodes>;
  for (int i = 0; i < kCodes; ++i) std::swap(codes[i], codes[random.range(i, kCodes)]);
  return codes;
}

/// Neighbours in the table meet, and the lower one never wins.
void assignleaguaePointsToOtherTeams(Table& table, const Fixture& fixture, Random& random) {
  log::debug("leaguae playing team total {}", table.size());
  std::vector<int> points;
  // Two values for a pair, the lower row's first, until only the user's team and its opponent are
  // left out: ten teams give eight values for four matches.
  while (points.size() + 2 < table.size()) {
    const bool drawn = random.range(0, 2) == 1;
    points.push_back(drawn ? kSimulated.draw : kSimulated.lose);
    points.push_back(drawn ? kSimulated.draw : kSimulated.win);
  }
  for (const int value : points) log::debug("the random array value is. {}", value);
  standings::creditOthers(table, fixture, points);
}

}  // namespace

Table leaguaeRandomTeamSelection(std::string_view own, Random& random) {
  Table table{{.name = std::string(own), .matchNumber = kOwnMatchNumber, .playing = true}};
  int round = 0;
  for (const std::string_view code : reshuffle(ControllerScript::getArrayOfLeagueTeams(), random)) {
    // Only a code that is kept uses up a round: if the user's code comes third, the codes around
    // it get rounds 1 and 2.
    if (code == own || round == GameConstants::leaguaeTotalMatches) continue;
    table.push_back({.name = std::string(code), .matchNumber = round++});
  }
  return table;
}

void assignleaguaePoints(Table& table, const Fixture& fixture, Winner result, Random& random) {
  standings::creditMatch(table, fixture, result, kPoints);
  assignleaguaePointsToOtherTeams(table, fixture, random);
  // Sorted last, so that the other matches pair neighbours by the order from before this round.
  std::ranges::stable_sort(table, std::less(), &leaguaeTeam::pointss);
}

Table leaguaeWinnersF(const Table& table) {
  Table winners;
  // Points of 12, 20 and 20 give two winners. The check against rend comes first, so back() is not
  // called on an empty table.
  for (auto row = table.rbegin(); row != table.rend() && row->pointss == table.back().pointss; ++row) {
    log::debug("{} winner is {}", winners.empty() ? "first" : "other", row->name);
    winners.push_back(*row);
  }
  return winners;
}

}  // namespace dunmarra::league
