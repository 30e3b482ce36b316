#pragma once

#include <string>
#include <string_view>

namespace dunmarra {

/// The stored code of the user's team: always one of `kTeamCodes`, also before a team has been chosen.
std::string ownTeam();

/// Makes that team the one that the versus screen shows and the match is played against.
void chooseOpponent(std::string_view team);

}  // namespace dunmarra
