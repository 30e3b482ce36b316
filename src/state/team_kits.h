#pragma once

/// Dresses `art::ownKit()` and `art::opponentKit()`, which the menus and the match share.
namespace dunmarra::team_kits {

/// In the stored shirt, skin and shoes. Opponents who wear that shirt change into another.
void dressOwnTeam();

/// The own team as above, and the opponents of that team number in a shirt, skin and shoes that differ from it.
void dressBothTeams(int opponentNumber);

}  // namespace dunmarra::team_kits
