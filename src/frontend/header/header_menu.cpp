#include "frontend/header/header_menu.h"

#include "ads/ads.h"
#include "ads/startup/plugin_call_back_manager.h"
#include "frontend/menu_manager.h"
#include "frontend/store/store_entry.h"
#include "frontend/widgets/readouts.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/map_progress.h"
#include "state/names.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

void closeScreenTagged(std::string_view tag) {
  if (Object* tagged = scene::findWithTag(tag)) tagged->root().destroy();
}

}  // namespace

HeaderMenuListener* HeaderMenuListener::find() {
  const Object* header = scene::findWithTag("Header");
  return header ? header->get<HeaderMenuListener>() : nullptr;
}

void HeaderMenuListener::refresh() {
  if (HeaderMenuListener* header = find()) header->updateCoins();
}

void HeaderMenuListener::onCreate() {
  PluginCallBackManager::rewardPaid.connect(sigc::mem_fun(*this, &HeaderMenuListener::updateCoins));

  // Leaving a match by the header would skip its end screen, and with it the prize and the table. The profile leads
  // on to the customization screen, whose back button leaves the scene.
  const bool inMenus = scene::name() == scenes::kMainMenuScene;
  navigation->setActive(inMenus);
  profileButton->setEnabled(inMenus);
}

void HeaderMenuListener::onStart() {
  updateCoins();
}

void HeaderMenuListener::onLateFrame() {
  showHomeButton();
}

void HeaderMenuListener::updateCoins() {
  bounce(coinsLabel->object(), 0.6F, 0.1F);
  coinsLabel->setNumber(GameConstants::getCoins());

  GameConstants::loadMySelectedTeam();
  playerName->setText(ControllerScript::team1Name);
  flag->setSpriteName(ownCrest());
  levelNumber->setText(fmt::format(" {}", map_progress::highestOpenLevel() - 1));
}

void HeaderMenuListener::enableHomeButton() {
  homeAllowed_ = true;
  showHomeButton();
}

void HeaderMenuListener::disableHomeButton() {
  homeAllowed_ = false;
  showHomeButton();
}

void HeaderMenuListener::showHomeButton() {
  homeButton->setActive(homeAllowed_ && MenuManager::state != MenuState::MAIN_MENU);
}

void HeaderMenuListener::addCoinsButtonClicked() {
  StoreEntry::open();
}

// At every tap, also over a profile that is open: the copy underneath is out of reach, and the next scene removes it.
void HeaderMenuListener::updateProfileButtonClicked() {
  scene::instantiate(templates::kPlayerProfileMenu);
}

void HeaderMenuListener::freeCoinsButtonClicked() {
  ads::raise(ads::Moment::OnRewarded);
}

void HeaderMenuListener::moreGamesButtonClicked() {
  ads::raise(ads::Moment::OnMoreGames);
}

void HeaderMenuListener::EarnCoinsMenu() {
  // In place of every open page, not only the main menu: one left under it would stay within reach of the fingers
  // through it, and through the main menu that its back button opens.
  MenuManager::openAlone(templates::kEarnCoinsMenu);
  MenuManager::state = MenuState::EARN_COINS_MENU;
}

void HeaderMenuListener::settingsButtonClicked() {
  MenuManager::openOver(templates::kSettingsMenu);
}

void HeaderMenuListener::EditPlayerButtonClicked() {
  closeScreenTagged("mainmenu");
  MenuManager::subState = SubMenuState::MAIN_MENU;
  MenuManager::openOver(templates::kPlayerCustomizationMenu);
}

void HeaderMenuListener::homeButtonClicked() {
  if (MenuManager::state == MenuState::MAIN_MENU || MenuManager::state == MenuState::PLAYER_POSTCUSTOM_MENU) return;
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

void HeaderMenuListener::edittingMyName() {
  if (saveName) saveName->setSpriteName("Btn11");
}

void HeaderMenuListener::UpdateMyName() {
  object().setName(playerName->text());
  stored::kPlayerName.set(playerName->text());
  if (saveName) saveName->setSpriteName("Btn_Cross");
}

}  // namespace dunmarra
