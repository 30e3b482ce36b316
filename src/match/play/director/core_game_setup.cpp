/*
 * Prepares a match from what the scene holds: checks the handles, dresses the ground and the
 * opponents, ties each end to its keeper and lines both squads up. onCreate relies on the base
 * class to call wireScene first, because assignEnds uses the handles found there. onStart then
 * resets the clock, hides the controls and places the players. Positions come from temporary
 * markers, chosen by formation, side and half, and the same methods are used again when the teams
 * change ends.
 */
#include "art/footballer/kits.h"
#include "match/play/actors/ball.h"
#include "match/play/director/core_game.h"
#include "match/play/pitch/formations.h"
#include "match/play/pitch/triggers.h"
#include "match/play/tags.h"
#include "platform/math/random.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/sound_effect_manager.h"
#include "state/stored.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

constexpr int kGroundCount = 4;

bool onCareerMap() {
  return GameModeManager::mode == GameModeManager::GameMode::MAP;
}

int groundOfLevel(int level) {
  // The first match wins, so 12 gives ground 4 though it also divides by 3; 6 gives 3, 10 gives 2
  // and 7 gives 1.
  if (level % 4 == 0) return 4;
  if (level % 3 == 0) return 3;
  return level % 2 == 0 ? 2 : 1;
}

float accelerationOf(const Player& player) {
  switch (player.type) {
    // The computer's defenders and middlers accelerate faster than the user's, while attackers get
    // 3 on both sides.
    case Player::TypePlayer::DEFENDER: return player.isUser() ? 2.0F : 2.6F;
    case Player::TypePlayer::MIDDLER: return player.isUser() ? 2.5F : 2.8F;
    case Player::TypePlayer::ATTACKER: break;
  }
  return 3;
}

/// Hands each player of both squads the marker of his own index.
template <class Apply>
void applyFormation(const CoreGame& game, Formation formation, Apply apply) {
  for (const Squad* squad : {&game.players, &game.opponents}) {
    // The squad must not be empty, as its first player tells the side for all of it.
    Object& markers = takeMarkers(formation, squad->front()->side(), game.half == CoreGame::Half::Second);
    // The shorter list sets the limit: with 11 players and 10 markers, the last player is left as
    // he was.
    for (size_t i = 0; i < std::min(squad->size(), markers.children().size()); ++i) {
      apply(*(*squad)[i], *markers.children()[i]);
    }
    markers.destroy();
  }
}

}  // namespace

void CoreGame::onCreate() {
  Director::onCreate();
  SetGroundTexture();
  // Written only when no difficulty is stored, so a choice made earlier stays.
  if (!prefs::has(stored::kDifficulty.key)) stored::kDifficulty.set("Easy");
  assignEnds();
}

void CoreGame::wireScene() {
  // Insists on the user's squad, which the base class treats as optional. A missing part is
  // reported and the checks go on, so one run can name several.
  wireShared(Need::Always);
  opponents = findSquad(tags::kOpponentPlayer, Need::Always);
  expectSet(goalKeeperOwn, "goalKeeperOwn");
  expectSet(goalKeeperOpponent, "goalKeeperOpponent");
  for (const auto& [end, name] : {std::pair{&ownEnd, "ownEnd"}, {&opponentEnd, "opponentEnd"}}) {
    expectSet(end->goalTrigger, fmt::format("{}.goalTrigger", name));
    expectSet(end->cornerTrigger, fmt::format("{}.cornerTrigger", name));
    expectSet(end->areaTrigger, fmt::format("{}.areaTrigger", name));
    expectSet(end->goalPosition, fmt::format("{}.goalPosition", name));
    expectSet(end->otherGoalPosition, fmt::format("{}.otherGoalPosition", name));
    expectSet(end->saquePorteria, fmt::format("{}.saquePorteria", name));
  }
  expectSet(groundTexture, "groundTexture");
  // The legacy camera benches play a match without its opening.
  expectSet(cutScene, "cutScene", Need::Optional);
  expectSet(cameraScript, "cameraScript");
  expectSet(scorerTime, "scorerTime", Need::Optional);
  expectSet(gameplayHud, "gameplayHud");
  expectSet(goalHud, "goalHud");
  expectSet(actionButtons, "actionButtons");
  expectSet(passButtonHUDLabel, "passButtonHUDLabel");
}

void CoreGame::onStart() {
  actionButtons->setActive(false);
  cameraScript->setEnabled(false);
  passButtonHUDLabel->object().setActive(false);
  showGoalBanner(false);
  if (cutScene) cutScene->setEnabled(true);

  SoundEffectManager& sound = SoundEffectManager::instance();
  sound.stopMenuBackgroundSound();
  sound.playMatchBackgroundSound();
  sound.playWhislteSound();

  if (stored::kKindOfCompetition.get() == "Friendly") stored::kNeverPlayed.set("Yes");
  gameTime = 0;
  // In the other modes the versus screen has dressed the teams.
  if (onCareerMap() || GameConstants::mode == GameConstants::GameMode::MAP) SetTeamUniform();

  state = InGameState::PREPARE_TO_KICK_OFF;
  SetInitialPositions();
  SetKickOffPositions();
  GameConstants::recordAMatchPlay();
}

void CoreGame::SetGroundTexture() {
  const int number = onCareerMap() ? groundOfLevel(GameConstants::MapLevelNo) : rng::looks().range(1, kGroundCount + 1);
  groundTexture->texture = textures::get(fmt::format("GroundTextures/ground{}", number));
}

/// On the career map the opponents wear the level's shirt, or their own number's up to 10, but never the user's.
void CoreGame::SetTeamUniform() {
  const auto draw = [](int count) { return rng::looks().range(1, count + 1); };
  team_kits::dressOwnTeam();
  const int ownShirt = GameConstants::loadPlayerShirt();
  draw(art::kShirtCount);

  // Levels past the last shirt start over, and a multiple of the count gives the last shirt
  // instead of 0. With a count of 12, say, level 12 wears 12 and level 15 wears 3.
  const int level = GameConstants::MapLevelNo % art::kShirtCount;
  int shirt = onCareerMap() ? (level == 0 ? art::kShirtCount : level) : draw(art::kShirtCount);
  // A team number from 1 to 10 overrides the shirt chosen above. If it equals the user's shirt,
  // the number is dropped and the shirt above stands, redrawn only while it too matches the
  // user's. That loop needs at least two shirts to end.
  if (const int team = ControllerScript::team2; team >= 1 && team <= 10 && team != ownShirt) {
    shirt = team;
  } else {
    while (shirt == ownShirt) shirt = draw(art::kShirtCount);
  }
  int skin = draw(art::kSkinCount);
  while (skin == GameConstants::loadPlayerSkin()) skin = draw(art::kSkinCount);
  int shoes = draw(art::kShoeCount);
  while (shoes == GameConstants::loadPlayerShoes()) shoes = draw(art::kShoeCount);

  const art::Kit& theirs = art::opponentKit();
  theirs.shirt->texture = art::shirtTexture(shirt);
  theirs.skin->texture = art::skinTexture(skin);
  theirs.shoes->texture = art::shoeTexture(shoes);
  art::paintAhead(theirs);
}

void CoreGame::SetInitialPositions() {
  applyFormation(*this, Formation::OpenPlay, [](Player& player, const Object& marker) {
    player.initialPosition = marker.position();
    player.type = marker.get<PositionMarker>()->type;
    // Must follow the line that sets the type, which accelerationOf reads.
    player.accelerationValue = accelerationOf(player);
  });
}

void CoreGame::SetKickOffPositions() {
  applyFormation(*this, Formation::KickOff, [this](Player& player, const Object& marker) {
    player.placeAt(marker.position());
    player.face(ball->position());
    player.SetState(Player::Player_State::PREPARE_TO_KICK_OFF);
  });
}

/// Tells all that stands at each end whose it is now, and the players where to attack.
void CoreGame::assignEnds() {
  const auto assign = [](const End& end, GoalKeeper& keeper, const Squad& attackers) {
    end.goalTrigger->goalKeeper = end.cornerTrigger->goalKeeper = end.areaTrigger->goalkeeper = keeper;
    end.goalTrigger->object().setTag(keeper.isUser() ? tags::kOwnGoal : tags::kOpponentGoal);
    end.cornerTrigger->object().setTag(keeper.isUser() ? tags::kOwnGoalLine : tags::kOpponentGoalLine);
    for (size_t i = 0; i < attackers.size(); ++i) {
      // Players with an even index go for goalPosition and those with an odd one for
      // otherGoalPosition, so the attackers do not all head for one point.
      attackers[i]->goalPosition = i % 2 == 0 ? end.goalPosition : end.otherGoalPosition;
    }
  };
  assign(ownEnd, *goalKeeperOwn, opponents);
  assign(opponentEnd, *goalKeeperOpponent, players);
}

void CoreGame::setupTeamsAfterHalftimeGoalChange() {
  goalKeeperOwn->changeEnds();
  goalKeeperOpponent->changeEnds();
  // Must come before assignEnds, which reads the new ends to retag the triggers and redirect the
  // attackers. endFirstHalf sets half to Second, so the markers taken below are those of the
  // second half.
  std::swap(ownEnd, opponentEnd);
  assignEnds();
  SetInitialPositions();
  SetKickOffPositions();
  log::debug("half time");
}

}  // namespace dunmarra
