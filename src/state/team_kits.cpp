#include "state/team_kits.h"

#include "art/footballer/kits.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra::team_kits {
namespace {

/// From 1 to `count`.
int drawNumber(int count) {
  return rng::looks().range(1, count + 1);
}

int otherThan(int taken, int wanted, int count) {
  while (wanted == taken) wanted = drawNumber(count);
  return wanted;
}

/// The shirts are numbered like the crests, from 1, whichever way the mode numbers the teams.
int shirtOfTeam(int team) {
  return indexOfTeam(ControllerScript::teamCode(team)).value_or(0) + 1;
}

void dress(const art::Kit& kit, int shirt, int skin, int shoes) {
  kit.shirt->texture = art::shirtTexture(shirt);
  kit.skin->texture = art::skinTexture(skin);
  kit.shoes->texture = art::shoeTexture(shoes);
}

}  // namespace

void dressOwnTeam() {
  const int shirt = GameConstants::loadPlayerShirt();
  dress(art::ownKit(), shirt, GameConstants::loadPlayerSkin(), GameConstants::loadPlayerShoes());
  // The training starts without the versus screen, which would have chosen the opponents' shirt.
  TextureRef& theirs = art::opponentKit().shirt->texture;
  if (theirs == art::ownKit().shirt->texture) theirs = art::shirtTexture(shirt % art::kShirtCount + 1);
  art::dressKeepers();
}

void dressBothTeams(int opponentNumber) {
  dressOwnTeam();
  const int shirt = otherThan(GameConstants::loadPlayerShirt(), shirtOfTeam(opponentNumber), art::kShirtCount);
  const int skin = otherThan(GameConstants::loadPlayerSkin(), drawNumber(art::kSkinCount), art::kSkinCount);
  const int shoes = otherThan(GameConstants::loadPlayerShoes(), drawNumber(art::kShoeCount), art::kShoeCount);
  log::debug("{}", shoes);
  dress(art::opponentKit(), shirt, skin, shoes);
  art::dressKeepers();
}

}  // namespace dunmarra::team_kits
