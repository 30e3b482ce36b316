#pragma once

#include <vector>

#include "competitions/shared/standings.h"
#include "platform/math/random.h"

/// Ten teams, of which the user's plays every other once.
namespace dunmarra::league {

/// From the fewest points to the most.
using Table = std::vector<leaguaeTeam>;

/// The user's team, and then nine others at random.
Table leaguaeRandomTeamSelection(std::string_view own, Random& random);

/// Books the user's match and simulated results for all other teams, and sorts the table. Level rows keep their order.
void assignleaguaePoints(Table& table, const Fixture& fixture, Winner result, Random& random);

/// The leader and every team that is level with it.
Table leaguaeWinnersF(const Table& table);

}  // namespace dunmarra::league
