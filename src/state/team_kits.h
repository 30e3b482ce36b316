#pragma once

/// Dresses `art::ownKit()` and `art::opponentKit()`, which the menus and the match share.
namespace dunmarra::team_kits {

/// In the stored shirt, skin and shoes. Opponents who wear that shirt change into another.
void dressOwnTeam();

/// The own team as above, and the opponents of that team number in the shirt of their crest. They never share a
/// shirt, a skin or shoes with the own team.
void dressBothTeams(int opponentNumber);

}  // namespace dunmarra::team_kits
