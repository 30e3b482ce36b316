/*
 * Runs the panel for the chosen substitute. `SetupValues` draws it from the squad and from what is
 * unlocked, and has to be called again after a change. Swaps and skill packs alter the saved squad
 * at once, then a routine refreshes the screen after a short wait; unlocking redraws the panel
 * directly.
 */
#include "frontend/squad/skills_menu.h"

#include "art/catalog.h"
#include "frontend/dialogs/dialogs.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "platform/storage/transaction.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

constexpr float kWeakUnder = 0.6F;

int chosen() {
  return SubstitutePlayersList::subPlayerClicked;
}

// The key holds the place in the squad, for example "Players12", and not the player. What is
// unlocked therefore stays with the place when a swap puts someone else there.
std::string unlockKey() {
  return fmt::format("Players{}", chosen());
}

// The bar takes the exact fraction and the label a rounded number: 64.6 points give 0.646 and 65.
void show(const PlayerSkillsManager::SkillBar& skill, float points) {
  skill.bar->setValue(points / 100);
  skill.points->setNumber(static_cast<int>(std::lround(points)));
}

// On false nothing has been bought, and the caller must return before it grants anything.
bool pay(int price) {
  if (!dialogs::charge(price, "Not Enough Coins")) return false;
  scene::instantiate(templates::kCashExplode).setPosition({0, -0.89F, -0.55F});
  return true;
}

}  // namespace

void PlayerSkillsManager::SetupValues() {
  const bool unlocked = GameConstants::isItemUnlocked(unlockKey());
  lockButton->setActive(!unlocked);
  buyButton->setActive(unlocked);
  price->setNumber(GameConstants::PlayerPrice.at(chosen()));

  const TeamManagement& player = squad::player(chosen());
  subPlayers.show(player);
  show(agression, player.Aggression);
  show(dribling, player.Dribling);
  show(physical, player.Physical);
  show(ballControl, player.BallControl);
  replaces->setKey("Comes on for {}", {squad::player(PlayerLineUpManager::playerToSubstitute).PlayerName});
  upgradeButton->setActive(squad::hasRoomToImprove(player));
  pointer->setActive(squad::fitness(player) < kWeakUnder);
}

void PlayerSkillsManager::substitutePlayer() {
  if (std::exchange(swapping_, true)) return;
  squad::SwapPlayers(PlayerLineUpManager::playerToSubstitute, chosen());
  tween::scaleFrom(subPlayers.flag->object(), Vec3{0},
                   {.seconds = 0.5F, .ease = tween::Ease::InOutBounce, .ignoreTimeScale = true});
  startRoutine(callMainLineUp());
}

Routine PlayerSkillsManager::callMainLineUp() {
  // The new squad is shown after 0.7 seconds, the starters' panel at 0.8 and the message at 0.9.
  // `swapping_` is cleared only once this panel is hidden.
  co_await waitSeconds(0.7F);
  lineUp().OnGameRefresh();
  co_await waitSeconds(0.1F);
  lineUp().showPanel(PlayerLineUpManager::Panel::Starters);
  swapping_ = false;
  co_await waitSeconds(0.1F);
  showAlertBox();
}

void PlayerSkillsManager::showAlertBox() {
  lineUp().advise("substitution successfull");
}

void PlayerSkillsManager::unlockPlayerNow() {
  const Transaction purchase;
  if (!pay(GameConstants::PlayerPrice.at(chosen()))) return;
  GameConstants::unlockItem(unlockKey());
  SetupValues();
}

void PlayerSkillsManager::upgradePack() {
  // Until the swap has ended, the card shows one player and his index holds another.
  if (swapping_) return;
  // Spans both the payment and the squad's save in `applySkillPack`, so that they belong to one
  // transaction.
  const Transaction purchase;
  if (GameConstants::getCoins() < squad::kSkillPackPrice) {
    dialogs::charge(squad::kSkillPackPrice, "Not Enough Coins");
    return;
  }
  // The order matters: `pay` is not reached when no skill can take the points, so no coins go for
  // nothing.
  if (!squad::canTakeSkillPack(squad::player(chosen())) || !pay(squad::kSkillPackPrice)) return;
  // He is shown as he was until the squad is read afresh.
  SetupValues();
  squad::applySkillPack(chosen());
  startRoutine(upgradedPlayerValues());
}

Routine PlayerSkillsManager::upgradedPlayerValues() {
  co_await waitSeconds(0.1F);
  lineUp().OnGameRefresh();
  co_await waitSeconds(0.2F);
  SetupValues();
}

}  // namespace dunmarra
