#include "state/team_kits.h"

#include "art/footballer/kits.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"

namespace dunmarra::team_kits {
namespace {

constexpr int kLastTeamWithOwnShirt = 10;

/// From 1 to `count`.
int drawNumber(int count) {
  return rng::looks().range(1, count + 1);
}

int otherThan(int taken, int wanted, int count) {
  while (wanted == taken) wanted = drawNumber(count);
  return wanted;
}

/// For a team that has no shirt of its own, or whose shirt the user wears.
int spareShirt(int team) {
  using Mode = GameModeManager::GameMode;
  if (GameModeManager::mode == Mode::MAP) {
    return (GameConstants::MapLevelNo + art::kShirtCount - 1) % art::kShirtCount + 1;
  }
  const bool keepsItsNumber = GameModeManager::mode == Mode::DAILY_CHALLENGE && team >= 1 && team <= art::kShirtCount;
  return keepsItsNumber ? team : drawNumber(art::kShirtCount);
}

int opponentShirt(int team, int ownShirt) {
  if (team >= 1 && team <= kLastTeamWithOwnShirt && team != ownShirt) return team;
  return otherThan(ownShirt, spareShirt(team), art::kShirtCount);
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
  // The training and the tutorial start without the versus screen, which would have chosen the opponents' shirt.
  TextureRef& theirs = art::opponentKit().shirt->texture;
  if (theirs == art::ownKit().shirt->texture) theirs = art::shirtTexture(shirt % art::kShirtCount + 1);
}

void dressBothTeams(int opponentNumber) {
  dressOwnTeam();
  const int shirt = opponentShirt(opponentNumber, GameConstants::loadPlayerShirt());
  const int skin = otherThan(GameConstants::loadPlayerSkin(), drawNumber(art::kSkinCount), art::kSkinCount);
  const int shoes = otherThan(GameConstants::loadPlayerShoes(), drawNumber(art::kShoeCount), art::kShoeCount);
  log::debug("{}", shoes);
  dress(art::opponentKit(), shirt, skin, shoes);
}

}  // namespace dunmarra::team_kits
