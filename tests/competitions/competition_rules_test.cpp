/*
 * Checks the rules of the cup and the league on plain tables, without a screen. A draw makes a
 * table, booking a match changes its rows, and ranking, pairing and the next opponent are read
 * from those rows. Two helpers turn a table into short strings, so that a whole round can be
 * compared at once. Where chance is involved, a test repeats the round and judges the outcomes
 * together.
 */
#include <map>
#include <set>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "competitions/league/league_rules.h"
#include "competitions/legacy/team_selection.h"
#include "competitions/world_cup/cup_rules.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using testing::ElementsAre;

std::string names(const auto& table) {
  std::string all;
  for (const auto& row : table) all += (all.empty() ? "" : " ") + row.name;
  return all;
}

/// A letter for the one match that each row has played, which must have brought its points.
std::string results(const auto& table) {
  std::string all;
  for (const auto& row : table) {
    EXPECT_EQ(row.win + row.draw + row.lose, 1);
    EXPECT_EQ(row.pointss, 2 * row.win + row.draw);
    all += row.win == 1 ? 'W' : row.draw == 1 ? 'D' : 'L';
  }
  return all;
}

TEST(CupRules, TheDrawIsFixedAndHasNoTeamTwice) {
  EXPECT_EQ(names(cup::tournamentRandomTeamSelection("RMD")), "RMD LCS ATL JVS MNO BAR BYN DTN");
  // BAR stood in the sixth place and is now the own team, so it moves to the front and ARS fills
  // the gap.
  EXPECT_EQ(names(cup::tournamentRandomTeamSelection("BAR")), "BAR LCS ATL JVS MNO ARS BYN DTN");
  for (const std::string_view own : kTeamCodes) {
    EXPECT_TRUE(standings::isSound(cup::tournamentRandomTeamSelection(own)));
  }
}

// Each club that the profile takes out leaves the pool's last team in its place.
TEST(CupRules, ATeamThatThePoolHoldsTwiceIsInTheCupOnce) {
  struct Case {
    const char* pool;
    const char* own;
    const char* drawn;
  };
  // The table is the own team followed by the pool's places eight down to two. A place that
  // repeats an earlier team or the own one is refilled from place nine on: in the second case ARS
  // stands for the second NPL, and in the third PRS does, since place nine is NPL too. Once the
  // pool has nothing new, as in the last case, the stock codes fill in from RMD to JVS.
  for (const Case& c : {
           Case{"RMD DTN BYN BAR MNO JVS ATL NPL ARS PRS MNC NPL", "LCS", "LCS NPL ATL JVS MNO BAR BYN DTN"},
           Case{"RMD NPL NPL BAR MNO JVS ATL LCS ARS PRS MNC NPL", "BYN", "BYN LCS ATL JVS MNO BAR ARS NPL"},
           // The customization screen offers the pool's places, so the own team may be the one that stands twice.
           Case{"RMD DTN BYN BAR MNO JVS ATL NPL NPL PRS MNC NPL", "NPL", "NPL PRS ATL JVS MNO BAR BYN DTN"},
           Case{"NPL NPL NPL NPL NPL NPL NPL NPL NPL NPL NPL NPL", "MNC", "MNC JVS MNO BAR BYN DTN RMD NPL"},
       }) {
    test::setOpponentPool(c.pool);
    const cup::Table table = cup::tournamentRandomTeamSelection(c.own);
    EXPECT_EQ(names(table), c.drawn) << c.pool;
    EXPECT_TRUE(standings::isSound(table)) << c.pool;
  }
}

TEST(CupRules, ARoundBooksTheMatchAndOneOfTheSimulatedOutcomes) {
  struct Case {
    int round;
    Winner result;
    std::set<std::string> groupA;
    std::set<std::string> groupB;
  };
  const Case cases[]{{1, Winner::PLAYER, {"WWLL", "WLLW", "WDLD"}, {"LWLW", "DLWD"}},
                     {2, Winner::DRAW, {"DWDL", "DLDW", "DDDD"}, {"WLWL", "WLLW"}},
                     {3, Winner::AI, {"LWWL", "LLWW", "LDWD"}, {"WLWL", "DDLW"}}};
  Random random;
  for (const Case& expected : cases) {
    Case seen;
    for (int trial = 0; trial < 60; ++trial) {
      cup::Table table = cup::tournamentRandomTeamSelection("RMD");
      cup::assigntournamentPoints(table, {"RMD", "ATL"}, expected.result, expected.round, random);
      seen.groupA.insert(results(table).substr(0, 4));
      seen.groupB.insert(results(table).substr(4));
    }
    // Equality asks that each listed outcome turned up in the sixty trials and that no other did.
    // The first and third letters are RMD and ATL and follow the given result; the second and
    // fourth are the simulated pair.
    EXPECT_EQ(seen.groupA, expected.groupA);
    EXPECT_EQ(seen.groupB, expected.groupB);
  }
}

// A saved cup is read as it stands, and the club may change during it: group B may then hold a row of the user's name.
TEST(CupRules, GroupBTakesItsValuesByPlaceWhoeverStandsThere) {
  Random random;
  std::set<std::string> seen;
  for (int trial = 0; trial < 40; ++trial) {
    cup::Table table = cup::tournamentRandomTeamSelection("RMD");
    ASSERT_EQ(table[5].name, "BAR");
    cup::assigntournamentPoints(table, {"BAR", "ATL"}, Winner::PLAYER, 1, random);
    seen.insert(results(std::span(table).subspan(4)));
  }
  // BAR is in the second place of the group. In DLWD it loses although the result passed in is a
  // win for the player.
  EXPECT_EQ(seen, (std::set<std::string>{"LWLW", "DLWD"}));
}

TEST(CupRules, PointsAndThenTheDrawDecideOpponentsAndPairings) {
  cup::Table table = cup::tournamentRandomTeamSelection("RMD");
  auto row = table.begin();
  for (const int points : {3, 3, 1, 5, 2, 4, 4, 2}) row++->pointss = points;
  EXPECT_EQ(names(cup::ranked(table, cup::Group::A)), "JVS RMD LCS ATL");
  // RMD is second in group A, behind JVS, but the own team is named first. BYN and BAR have 4
  // points each, and BAR, drawn earlier, leads.
  EXPECT_THAT(cup::super4Selection(table, "RMD"), ElementsAre("RMD", "BYN", "JVS", "BAR"));

  EXPECT_EQ(standings::nextOpponent(cup::ranked(table, cup::Group::A), "RMD"), "JVS");
  table[3].alreadyPlayedWithHost = true;
  EXPECT_EQ(standings::nextOpponent(cup::ranked(table, cup::Group::A), "RMD"), "LCS");

  table[1].pointss = 4;
  // With 4 points LCS passes RMD, which has 3, so the own team is out and group A's leader comes
  // first.
  EXPECT_THAT(cup::super4Selection(table, "RMD"), ElementsAre("JVS", "BYN", "LCS", "BAR"));
}

TEST(CupRules, AChoiceOfRowsIncludesItsLastAndSharesThemWithTheTable) {
  cup::Table table = cup::tournamentRandomTeamSelection("RMD");
  wcTournament chosen;
  chosen.intialized(table, 0, 1);
  // Rows are added to those already chosen. The table ends at row 7, so 8 and 9 add nothing. The
  // choice holds pointers into the table, which must therefore outlive it and keep its rows in
  // place.
  chosen.intialized(table, 7, 9);
  EXPECT_THAT(chosen.wcTeams, ElementsAre(&table[0], &table[1], &table[7]));
}

TEST(LeagueRules, EveryOtherTeamIsDrawnAlikeAndMetOnce) {
  constexpr int kSeasons = 1100;
  Random random;
  std::map<std::string, int> firstOpponents;
  for (int season = 0; season < kSeasons; ++season) {
    league::Table table = league::leaguaeRandomTeamSelection("JVS", random);
    ASSERT_EQ(table.front().name, "JVS");
    ++firstOpponents[standings::nextOpponent(table, "JVS")];

    std::set<std::string> met{"JVS"};
    for (int match = 0; match < 9; ++match) {
      const std::string opponent = standings::nextOpponent(table, "JVS");
      // The set starts with the own team, so a match against itself fails here as well as a
      // repeated opponent.
      ASSERT_TRUE(met.insert(opponent).second);
      league::assignleaguaePoints(table, {"JVS", opponent}, Winner::DRAW, random);
    }
    ASSERT_EQ(table.size(), 10);
    for (const leaguaeTeam& team : table) ASSERT_EQ(team.win + team.draw + team.lose, 9);
  }
  EXPECT_EQ(firstOpponents.size(), 11);
  // About 100 of the 1100 seasons should fall to each of the 11 opponents. The standard deviation
  // is between 9 and 10, so 35 is more than three times that.
  for (const auto& [team, times] : firstOpponents) EXPECT_NEAR(times, kSeasons / 11, 35) << team;
}

TEST(LeagueRules, TheLowerNeighbourNeverWinsAndLevelLeadersShareTheTitle) {
  Random random;
  std::set<std::string> seen;
  for (int trial = 0; trial < 20; ++trial) {
    league::Table table{{"RMD"}, {"DTN"}, {"BYN"}, {"BAR"}};
    league::assignleaguaePoints(table, {"RMD", "BYN"}, Winner::PLAYER, random);
    seen.insert(fmt::format("{}, {}, won by {}", names(table), results(table), names(league::leaguaeWinnersF(table))));
  }
  // The rows end up from the fewest points to the most. DTN draws with BAR or loses to it; in the
  // second case BAR and RMD have two points each and share the title.
  EXPECT_THAT(seen, ElementsAre("BYN DTN BAR RMD, LDDW, won by RMD", "DTN BYN RMD BAR, LLWW, won by BAR RMD"));
}

}  // namespace
}  // namespace dunmarra
