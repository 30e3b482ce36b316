#include "competitions/shared/teams.h"

#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {

std::string ownTeam() {
  GameConstants::loadMySelectedTeam();
  return ControllerScript::team1Name.empty() ? std::string(kTeamCodes.front()) : ControllerScript::team1Name;
}

void chooseOpponent(std::string_view team) {
  ControllerScript::team2 = indexOfTeam(team).value_or(ControllerScript::team2);
  GameConstants::OpponentTeamName = team;
}

}  // namespace dunmarra
