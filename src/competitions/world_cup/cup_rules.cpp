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
std::array<std::string_view, kTeams> teamLineUp(std::string_view own) {
  const TeamCodes& codes = ControllerScript::getArrayOfTopInternationalTeams;
  std::array<std::string_view, kTeams> lineUp{own};
  for (int place = 1; place < kTeams; ++place) lineUp[place] = codes[place] == own ? codes[kTeams] : codes[place];
  return lineUp;
}

const auto& oneOf(const auto& choices, Random& random) {
  return choices[random.range(0, static_cast<int>(choices.size()))];
}

void assigntournamentPointsToOtherTeams(Table& table, const Fixture& fixture, int round, Random& random) {
  standings::creditOthers(rowsOf(table, Group::B), fixture, oneOf(kGroupBRounds.at(round - 1), random));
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
  assigntournamentPointsToOtherTeams(table, fixture, round, random);
  assigntournamentPointsToMyGroupTeams(table, fixture, random);
}

SemiFinalists super4Selection(const Table& table, std::string_view own) {
  Table a = ranked(table, Group::A);
  const Table b = ranked(table, Group::B);
  if (a[1].name == own) std::swap(a[0], a[1]);
  return {a[0].name, b[1].name, a[1].name, b[0].name};
}

}  // namespace dunmarra::cup
