#pragma once

#include <array>
#include <vector>

#include "competitions/shared/standings.h"
#include "platform/math/random.h"

/// Two groups of four, a semi-final and a final.
namespace dunmarra::cup {

inline constexpr int kGroupSize = 4;
inline constexpr int kQualifyingPlaces = 2;
/// The semi-final and the final.
inline constexpr int kKnockOutMatches = 2;
inline constexpr int kMatches = GameConstants::wcTotalMatches + kKnockOutMatches;

/// Group A, with the user's team first, and then group B. The rows never change places.
using Table = std::vector<tournamentTeam>;
enum class Group { A, B };

/// Despite its name the draw is the same every time.
Table tournamentRandomTeamSelection(std::string_view own);

/// The group's rows with the most points first, and level ones in the table's order.
Table ranked(const Table& table, Group group);

/// Books round 1, 2 or 3: the user's match, and simulated results for the three others.
void assigntournamentPoints(Table& table, const Fixture& fixture, Winner result, int round, Random& random);

/// The first two meet in the user's semi-final. The other one is never played: its second team always goes through.
using SemiFinalists = std::array<std::string, 4>;

/// The user's team comes first if it has qualified, whether it won its group or not.
SemiFinalists super4Selection(const Table& table, std::string_view own);

}  // namespace dunmarra::cup
