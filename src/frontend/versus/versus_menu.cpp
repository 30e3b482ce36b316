/*
 * Prepares a match: onCreate() takes the opponent from the mode and fills the page, onStart()
 * dresses the teams, and the start button passes on to the match. The choice is kept in
 * `playerNum` and reaches the match through `ControllerScript::team2`. Looking up a team's name
 * also loads its strengths into GameConstants, so the lookup has to come before the strengths are
 * shown.
 */
#include "frontend/versus/versus_menu.h"

#include "ads/ads.h"
#include "art/footballer/kits.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "frontend/player/items_price_menu.h"
#include "frontend/widgets/readouts.h"
#include "platform/math/random.h"
#include "platform/scene/tween.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/stored.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

using Mode = GameConstants::GameMode;

constexpr int kTeams = std::ssize(kTeamCodes);
constexpr int kQuickMatchOpponents = 8;
constexpr float kWeakTeamUpTo = 0.6F;
constexpr float kHandSeconds = 3;
/// Of play, at time factor 1.
constexpr int kLongestMatchSeconds = 540;

/// 0 to 1.
float opponentStrength() {
  // Four values of up to 100 each: 60, 70, 80 and 70 make 280 / 400 = 0.7.
  return (GameConstants::ENEMY_SPEED_VALUE + GameConstants::ENEMY_ATTACK_VALUE + GameConstants::ENEMY_QUICKNESS_VALUE +
          GameConstants::ENEMY_KICK_VALUE) /
         400;
}

/// The shirts of team numbers up to this one are worn by their own team.
constexpr int kLastShirtOfTeamNumber = 10;

int drawOneTo(int count) {
  // The upper end of the range is not drawn itself, hence the 1 added. Clothes use the generator
  // for looks, while the day's opponent comes from the one for rules.
  return rng::looks().range(1, count + 1);
}

/// From 1 to `count`, and never `taken`.
int otherThan(int taken, int count) {
  // Needs a `count` of at least 2. With 1, and that one taken, the loop would never end.
  int number = drawOneTo(count);
  while (number == taken) number = drawOneTo(count);
  return number;
}

/// The opponents' shirt where their team number names none.
int candidateShirt(int opponent) {
  using Fine = GameModeManager::GameMode;
  // A level keeps its shirt from visit to visit, by going round the shirts. With n shirts, level n
  // + 1 wears shirt 1, and level n leaves no remainder and wears shirt n.
  if (GameModeManager::mode == Fine::MAP) {
    const int shirt = GameConstants::MapLevelNo % art::kShirtCount;
    return shirt == 0 ? art::kShirtCount : shirt;
  }
  return GameModeManager::mode == Fine::DAILY_CHALLENGE ? opponent : drawOneTo(art::kShirtCount);
}

/// One step round the numbers from 1 to `count`.
int cycled(int number, int step, int count) {
  // Adding `count` keeps the sum from going below zero on a step back. Of 8, a step back from 1
  // gives (0 - 1 + 8) % 8 + 1 = 8, and a step on from 8 gives 16 % 8 + 1 = 1.
  return (number - 1 + step + count) % count + 1;
}

}  // namespace

void SelectEnemyPlayerScript::onCreate() {
  GameConstants::loadMySelectedTeam();
  buyButtonWidget->setActive(false);
  MenuManager::state = MenuState::VERSUS_MENU;
  PlayerChangeButtons->setActive(GameConstants::mode == Mode::QUICK_MATCH);

  // Without an opponent the own strength is not shown either, since InstantiateEnemy() fills in
  // both.
  if (chooseOpponent()) InstantiateEnemy();
  showOwnTeam();
  showTimeFactor();
}

void SelectEnemyPlayerScript::onStart() {
  SetTeamUniform();
  callAfter(kHandSeconds, &SelectEnemyPlayerScript::handtween);
}

void SelectEnemyPlayerScript::showOwnTeam() {
  GameConstants::loadMySelectedTeam();
  team1Name->setText(GameConstants::getClubName());
  team1Flag->setSpriteName(ownCrest());
}

void SelectEnemyPlayerScript::showOwnStrength() {
  // Called for its effect: it brings up to date the value that the next line shows.
  GameConstants::getPerformance();
  showPercentage(*ownTeamSkills, *ownSkillsLabel, GameConstants::PLAYER_PERFORMANCE_VALUE);
  pointer->setActive(ownTeamSkills->value() <= kWeakTeamUpTo);
}

// The opponent never wears the player's own shirt, skin or shoes. A team number up to 10 is also
// its shirt, unless the player wears that one: with shirt 4 of his own he meets team 7 in shirt 7,
// but team 4 in another. This reads `team2`, so in a quick match InstantiateEnemy() must have run
// before.
void SelectEnemyPlayerScript::SetTeamUniform() {
  team_kits::dressOwnTeam();
  const int ownShirt = GameConstants::loadPlayerShirt();
  int shirt = 0;
  if (ControllerScript::team2 <= kLastShirtOfTeamNumber && ControllerScript::team2 != ownShirt) {
    shirt = ControllerScript::team2;
  } else {
    shirt = candidateShirt(playerNum);
    while (shirt == ownShirt) shirt = drawOneTo(art::kShirtCount);
  }
  const int skin = otherThan(GameConstants::loadPlayerSkin(), art::kSkinCount);
  const int shoes = otherThan(GameConstants::loadPlayerShoes(), art::kShoeCount);
  log::debug("{}", shoes);

  const art::Kit& kit = art::opponentKit();
  // A number that names no shirt, as team 0 of the competitions, leaves the shirt without a texture.
  kit.shirt->texture = shirt >= 1 && shirt <= art::kShirtCount ? art::shirtTexture(shirt) : nullptr;
  kit.skin->texture = art::skinTexture(skin);
  kit.shoes->texture = art::shoeTexture(shoes);
  art::dressKeepers();
  // After the three textures are set, so that it gets the kit as it will be worn.
  art::paintAhead(kit);
}

// The opponent

bool SelectEnemyPlayerScript::chooseOpponent() {
  switch (GameConstants::mode) {
    case Mode::QUICK_MATCH: playerNum = kQuickMatchOpponents; break;
    case Mode::DAILY_CHALLENGE: playerNum = rng::rules().range(1, kTeams + 1); break;
    // The competitions have already settled the opponent in `team2`, so it is only taken over
    // here.
    case Mode::SUDDEN_DEATH:
    case Mode::WORLDCUP: playerNum = ControllerScript::team2; break;
    case Mode::LEAGUE:
      log::debug(" controller scipt team 2 is.  {}", ControllerScript::team2);
      playerNum = ControllerScript::team2;
      break;
    case Mode::MAP:
      // The name is not used below, only the strengths that come with it. Level 15 loads those of
      // team 15 % 12 = 3, and showOpponentTeam() then looks up 15 itself, which leaves them in
      // place.
      playerNum = GameConstants::MapLevelNo;
      // Levels past the twelfth have no strengths of their own, and meet those of the earlier teams again.
      ControllerScript::getTeamNameInt(playerNum % kTeams);
      break;
    default: return false;
  }
  return true;
}

void SelectEnemyPlayerScript::InstantiateEnemy() {
  using Fine = GameModeManager::GameMode;
  // These modes choose the opponent on this screen, so `team2` has to be told.
  if (GameModeManager::mode == Fine::QUICK_MATCH || GameModeManager::mode == Fine::DAILY_CHALLENGE) {
    ControllerScript::team2 = playerNum;
  }
  // Before opponentStrength() below, as this lookup loads the values it adds up.
  showOpponentTeam();
  RankLabel->setNumber(playerNum);
  showOwnStrength();
  showPercentage(*opponentTeamSkills, *opponentSkillsLabel, opponentStrength());
}

void SelectEnemyPlayerScript::showOpponentTeam() {
  const std::string code = ControllerScript::getTeamNameInt(playerNum);
  team2Name->setText(code);
  team2Flag->setSpriteName(code);
}

void SelectEnemyPlayerScript::buttonUpClicked() {
  changeOpponent(cycled(playerNum, -1, kQuickMatchOpponents));
}

void SelectEnemyPlayerScript::buttonDownClicked() {
  changeOpponent(cycled(playerNum, 1, kQuickMatchOpponents));
}

// The order matters: InstantiateEnemy() writes `team2`, and SetTeamUniform() picks the shirt by
// it.
void SelectEnemyPlayerScript::changeOpponent(int teamNumber) {
  playerNum = teamNumber;
  updateEnemyPrice();
  buyButtonWidget->setActive(false);
  InstantiateEnemy();
  SetTeamUniform();
}

void SelectEnemyPlayerScript::updateEnemyPrice() {
  playerPrice_ = itemsPriceMenu::unlockEnemyPrice.at(playerNum);
  playerPriceLabel->setNumber(playerPrice_);
}

// The transaction lasts to the end of the method and so spans both the payment and the unlocking.
// A refused payment returns before anything is unlocked.
void SelectEnemyPlayerScript::buyButtonClicked() {
  const Transaction purchase;
  if (!dialogs::charge(playerPrice_)) return;
  GameConstants::unlockItem(fmt::format("Opponent_{}", playerNum));
  buyButtonWidget->setActive(false);
}

void SelectEnemyPlayerScript::updateTeam() {
  ControllerScript::team2 = playerNum;
  showOpponentTeam();
}

void SelectEnemyPlayerScript::tranformEnemyPool() {
  // Starts 58 to the side and glides back to the middle of its spot in two seconds.
  enemyPlayerPool->setPosition({58, 0, 0});
  tween::moveLocalTo(*enemyPlayerPool, Vec3{0}, {.seconds = 2, .delay = 0.2F, .ignoreTimeScale = true});
}

// The clock

void SelectEnemyPlayerScript::increaseTime() {
  changeTimeFactor(1);
}

void SelectEnemyPlayerScript::decreaseTime() {
  changeTimeFactor(-1);
}

// Goes round at both ends: a step on from the highest factor gives 1, and a step back from 1 gives
// the highest.
void SelectEnemyPlayerScript::changeTimeFactor(int step) {
  ControllerScript::setGamePlayTimeFactor(
      cycled(ControllerScript::getGamePlayTimeFactor(), step, ControllerScript::kMostTimeFactor));
  showTimeFactor();
}

void SelectEnemyPlayerScript::showTimeFactor() {
  const int factor = ControllerScript::getGamePlayTimeFactor();
  timeLabel->setNumber(factor);
  // The factor must not be 0. Factor 1 gives 540 seconds, shown as 9:00, and factor 2 gives 270,
  // shown as 4:30. Fractions of a second are dropped.
  const int seconds = kLongestMatchSeconds / factor;
  durationLabel->setText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

// The ways out

void SelectEnemyPlayerScript::startMatchButtonClicked() {
  // Written in every mode, since a level of the map has not been passed on until now.
  ControllerScript::team2 = playerNum;
  stored::kChallengeOffered.set(0);
  ads::raise(ads::Moment::OnPlaying);
  ControllerScript::LoadGamePlayScene();
  closeScreen();
}

void SelectEnemyPlayerScript::backButtonClicked() {
  // Each mode goes back to the screen it belongs to. The map is a scene and not a screen, so it is
  // loaded and this screen closed, where the others replace it.
  switch (GameConstants::mode) {
    case Mode::QUICK_MATCH:
    // Shared by both modes. Starting a match sets the same value to 0.
    case Mode::DAILY_CHALLENGE: stored::kChallengeOffered.set(1); return replaceWith(templates::kMainMenu);
    case Mode::SUDDEN_DEATH: return replaceWith(templates::kSuddenDeathTournament);
    case Mode::WORLDCUP: return replaceWith(templates::kWcGroupStage);
    case Mode::LEAGUE: return replaceWith(templates::kLeaguaeLevelsMenu);
    case Mode::MAP: ControllerScript::LoadLevelMenuScene(); return closeScreen();
    // The training offer's match has no road back through here.
    case Mode::TUTORIAL: return;
  }
}

void SelectEnemyPlayerScript::openPlayerSubstitutionMenu() {
  // Set before the change of screen, so that the advice is in place when the line-up opens.
  GameConstants::managerAdvice = "Make a line-up of best capable player for playing XI";
  replaceWith(templates::kPlayerLineUpMenu);
}

}  // namespace dunmarra
