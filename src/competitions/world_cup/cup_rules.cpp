#include "competitions/world_cup/cup_rules.h"

#include "platform/base/log.h"

namespace dunmarra::cup {
namespace {

constexpr int kTeams = GameConstants::kWorldCupTeams;

using GroupPoints = std::array<int, kGroupSize>;
/// What the teams of group B take from each round. One of a round's two lines is drawn.
constexpr std::array<std::array<GroupPoints, 2>, GameConstants::wcTotalMatches> kGroupBRounds{{
    {{{1, 0, 2, 1}, {0, 2, 0, 2}}},
    {{{2, 0, 0, 2}, {2, 0, 2, 0}}},
    {{{1, 1, 0, 2}, {2, 0, 2, 0}}},
}};
/// The three ways in which the other match of group A can end.
constexpr std::array<std::array<int, 2>, 3> kGroupAMatches{{{0, 2}, {2, 0}, {1, 1}}};

constexpr PerResult kPoints{GameConstants::wcMatchWinPoints, GameConstants::wcMatchDrawPoints,
                            GameConstants::wcMatchLosePoints};

auto rowsOf(auto& table, Group group) {
  return std::span(table).subspan(group == Group::A ? 0 : kGroupSize, kGroupSize);
}

/// The user's team takes the first place. Where it had another, the first team outside the cup steps in there.
///
/// The profile puts the pool's last team in the place of each club that the user takes on, so after a second club the
/// pool can hold one team twice among the cup's places. A team in two rows would take the points of both and its
/// table could not be stored, so the pool's next team that is not yet in the cup steps in, and where the pool has
/// none left, the team table's.
std::array<std::string_view, kTeams> teamLineUp(std::string_view own) {
  const TeamCodes& pool = ControllerScript::getArrayOfTopInternationalTeams;
  std::array<std::string_view, kTeams> lineUp{own};
  const auto isIn = [&lineUp](std::string_view code) { return std::ranges::find(lineUp, code) != lineUp.end(); };
  // The team table has twelve different teams for the seven places, so it always has one left.
  const auto standIn = [&] {
    const auto outsideTheCup = std::span(pool).subspan(kTeams);
    const auto fromPool = std::ranges::find_if_not(outsideTheCup, isIn);
    return fromPool != outsideTheCup.end() ? *fromPool : *std::ranges::find_if_not(kTeamCodes, isIn);
  };
  for (int place = 1; place < kTeams; ++place) {
    const std::string_view code = pool[place] == own ? pool[kTeams] : pool[place];
    lineUp[place] = isIn(code) ? standIn() : code;
  }
  return lineUp;
}

const auto& oneOf(const auto& choices, Random& random) {
  return choices[random.range(0, static_cast<int>(choices.size()))];
}

/// By place, whoever stands there: the user's match is played in group A, even when a saved cup that the club has
/// changed during has a row of the same name in group B.
void assigntournamentPointsToOtherTeams(Table& table, int round, Random& random) {
  const GroupPoints& points = oneOf(kGroupBRounds.at(round - 1), random);
  for (int place = 0; auto& row : rowsOf(table, Group::B)) standings::creditSimulated(row, points.at(place++));
}

void assigntournamentPointsToMyGroupTeams(Table& table, const Fixture& fixture, Random& random) {
  standings::creditOthers(rowsOf(table, Group::A), fixture, oneOf(kGroupAMatches, random));
}

}  // namespace

Table tournamentRandomTeamSelection(std::string_view own) {
  log::debug("//////////   {}", own);
  const auto lineUp = teamLineUp(own);
  Table table;
  for (const int place : {0, 7, 6, 5, 4, 3, 2, 1}) {
    table.push_back({.name = std::string(lineUp[place]), .matchNumber = place});
  }
  return table;
}

Table ranked(const Table& table, Group group) {
  const auto rows = rowsOf(table, group);
  Table sorted(rows.begin(), rows.end());
  std::ranges::stable_sort(sorted, std::greater(), &tournamentTeam::pointss);
  return sorted;
}

void assigntournamentPoints(Table& table, const Fixture& fixture, Winner result, int round, Random& random) {
  standings::creditMatch(rowsOf(table, Group::A), fixture, result, kPoints);
  assigntournamentPointsToOtherTeams(table, round, random);
  assigntournamentPointsToMyGroupTeams(table, fixture, random);
}

SemiFinalists super4Selection(const Table& table, std::string_view own) {
  Table a = ranked(table, Group::A);
  const Table b = ranked(table, Group::B);
  if (a[1].name == own) std::swap(a[0], a[1]);
  return {a[0].name, b[1].name, a[1].name, b[0].name};
}

}  // namespace dunmarra::cup
