/*
 * Reads the user's team and sets the opponent in the globals that the match uses.
 */
#include "competitions/shared/teams.h"

#include "frontend/widgets/readouts.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {

std::string ownTeam() {
  GameConstants::loadMySelectedTeam();
  return std::string(ownCrest());
}

void chooseOpponent(std::string_view team) {
  // An unknown code leaves team2 unchanged.
  ControllerScript::team2 = indexOfTeam(team).value_or(ControllerScript::team2);
  GameConstants::OpponentTeamName = team;
}

}  // namespace dunmarra
