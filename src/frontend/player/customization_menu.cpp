/*
 * Runs the customization screen, where the player picks a club, buys performance steps and chooses
 * a skin, shirt and shoes. The grid serves all three kinds through a table of wardrobes, with
 * customMenuState naming the open one. A tap on an unlocked item wears it at once; a tap on a
 * locked one offers it for sale, and UnlockButton completes the purchase. Each change is stored
 * first and then drawn again from what is stored.
 */
#include "frontend/player/customization_menu.h"

#include "art/footballer/kits.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/header/header_menu.h"
#include "frontend/legacy/looks/look_editor_state.h"
#include "frontend/menu_manager.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/stored.h"
#include "state/team_kits.h"

namespace dunmarra {
namespace {

using Menu = playerCustomizationSelectionmenu;

std::string codeOfTeam(int index) {
  return std::string(ControllerScript::getArrayOfTopInternationalTeams.at(index));
}

/// One kind of kit item. Its numbers start at 1.
struct Wardrobe {
  /// Starts the stored key of each of its items.
  std::string_view keyPrefix;
  int count;
  TextureRef (*picture)(int number);
  int (*load)();
  void (*save)(int number);
};

// In the order of the states that follow SKIN_MENU, since openGridIndex is the distance from it:
// SKIN_MENU gives 0, the first row here.
constexpr Wardrobe kWardrobes[] = {
    {"SKIN_MENU", art::kSkinCount, art::skinPicture, GameConstants::loadPlayerSkin, GameConstants::savePlayerSkin},
    {"UNIFORM_MENU", art::kShirtCount, art::shirtPicture, GameConstants::loadPlayerShirt,
     GameConstants::savePlayerShirt},
    {"SHOES_MENU", art::kShoeCount, art::shoePicture, GameConstants::loadPlayerShoes, GameConstants::savePlayerShoes},
};

int openGridIndex() {
  return static_cast<int>(Menu::customMenuState) - static_cast<int>(Menu::customPlayerMenuState::SKIN_MENU);
}

// Valid only while customMenuState names one of the three grids, as the index is not checked.
const Wardrobe& openWardrobe() {
  return kWardrobes[openGridIndex()];
}

// Keeps the marker's local place, so it sits in the same corner of any slot.
void showOn(Object& marker, const Menu::LockProperities& slot) {
  marker.setParent(&slot.button->object(), Object::Keep::LocalPlace);
  marker.setActive(true);
}

}  // namespace

void Menu::onStart() {
  MenuManager::state = MenuState::PLAYER_CUSTOM_MENU;
  LookEditorState::customMenuState = LookCategory::MAIN_CUSTOMMENU_STATE;

  // Comes before showTeam, which reads the team from static state.
  club_picker::loadOwnClub(kTeamCodes.front());
  showTeam();
  showWornKit();
  GameConstants::loadAllPlayerGymValues();
  performance.show(GameConstants::PLAYER_PERFORMANCE_VALUE);
  showMainPanel();
}

// The team

void Menu::changeTeam(club_picker::Arrow arrow) {
  // Lives to the end of the method and so spans the writes of the team, the tournaments and the
  // club name.
  const Transaction change;
  ControllerScript::team1 = club_picker::nextNumber(ControllerScript::team1, arrow);
  ControllerScript::team1Name = codeOfTeam(ControllerScript::team1);
  GameConstants::saveMySelectedTeam();
  GameConstants::resetTournaments();
  stored::kClubName.set(ControllerScript::team1Name);

  showTeam();
  club_picker::popCrest(team1Logo->object(), arrow);
}

void Menu::showTeam() {
  team1Logo->setSpriteName(ControllerScript::team1Name);
  clubName->setText(ControllerScript::team1Name);
}

void Menu::increasePerformanceButton() {
  const Transaction purchase;
  // A refused sale leaves here, before anything is saved.
  if (!performance.sellStep(GameConstants::PLAYER_PERFORMANCE_VALUE)) return;
  GameConstants::setPerformance();
  GameConstants::loadAllPlayerGymValues();
}

// The kit

void Menu::showWornKit() {
  team_kits::dressOwnTeam();
  wornSkin->texture = art::skinPicture(GameConstants::loadPlayerSkin());
  wornShirt->texture = art::shirtPicture(GameConstants::loadPlayerShirt());
  wornShoes->texture = art::shoePicture(GameConstants::loadPlayerShoes());
}

void Menu::openGrid(customPlayerMenuState grid) {
  customMenuState = grid;
  // Each grid starts at its first pack, as a kind with few items has no second one to be left on.
  pack_ = 0;
  gridTabs->select(openGridIndex());
  packButton->setActive(openWardrobe().count > kSlots);
  RefreshLocks();
  SetSelected();
  mainWidget->setActive(false);
  editWidget->setActive(true);
}

void Menu::uniformPackButton() {
  // Turns 0 into 1 and 1 into 0, so the grid has two packs to move between.
  pack_ = 1 - pack_;
  RefreshLocks();
  SetSelected();
}

// Items count from 0 here while the kit numbers start at 1, so the skin with number 1 has the key
// SKIN_MENU_0. Stored unlocks depend on this form.
std::string Menu::unlockKey(int item) const {
  return fmt::format("{}_{}", openWardrobe().keyPrefix, item);
}

void Menu::RefreshLocks() {
  // The first item of each kind is free.
  if (!GameConstants::isItemUnlocked(unlockKey(0))) GameConstants::unlockItem(unlockKey(0));
  // Any refresh withdraws an offer that was still open on some slot.
  unlockBtn->setActive(false);
  packLabel->setKey("Pack {} of {}", {std::to_string(pack_ + 1), std::to_string(openWardrobe().count / kSlots)});
  for (int slot = 0; slot < kSlots; ++slot) {
    const LockProperities& lock = locks[slot];
    lock.picture->texture = openWardrobe().picture(itemAt(slot) + 1);
    lock.priceText->setNumber(lock.price);
    lock.lockObj->setActive(!GameConstants::isItemUnlocked(unlockKey(itemAt(slot))));
  }
}

// The tick is hidden first and comes back only if the worn item is in the pack on show. Worn
// number 1 is compared as item 0.
void Menu::SetSelected() {
  selectedbtn->setActive(false);
  const int wornItem = openWardrobe().load() - 1;
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool worn = itemAt(slot) == wornItem;
    locks[slot].button->setSelected(worn);
    if (worn) showOn(*selectedbtn, locks[slot]);
  }
}

void Menu::SetItemTexture() {
  // Saved before showWornKit and SetSelected, which both read the stored number back.
  openWardrobe().save(itemAt(buttonNumber_) + 1);
  showWornKit();
  RefreshLocks();
  SetSelected();
}

void Menu::ItemButtonClicked(Object& button) {
  buttonNumber_ = std::stoi(button.name()) - 1;
  if (GameConstants::isItemUnlocked(unlockKey(itemAt(buttonNumber_)))) return SetItemTexture();

  // Puts the cover back on a slot tapped earlier, so that a single slot at a time trades its cover
  // for the unlock button.
  RefreshLocks();
  const LockProperities& lock = locks[buttonNumber_];
  lock.lockObj->setActive(false);
  unlockPrice->setNumber(lock.price);
  showOn(*unlockBtn, lock);
}

void Menu::UnlockButton() {
  const Transaction purchase;
  // The fee comes before the unlock. If it is not paid, the refresh covers the slot again and
  // takes the button away.
  if (!dialogs::charge(locks[buttonNumber_].price)) return RefreshLocks();
  GameConstants::unlockItem(unlockKey(itemAt(buttonNumber_)));
  SetItemTexture();
}

// The ways out

void Menu::okButtonClicked() {
  customMenuState = customPlayerMenuState::NONE;
  showMainPanel();
}

void Menu::showMainPanel() {
  mainWidget->setActive(true);
  editWidget->setActive(false);
}

// Serves the page's back arrow and the Done button. With the grid open it goes one step back, to
// the main panel, and from there it leaves the screen.
void Menu::backButtonClicked() {
  ControllerScript::playedFirstTime();
  HeaderMenuListener::refresh();
  if (editWidget->activeSelf()) {
    showMainPanel();
  } else {
    leave();
  }
}

void Menu::leave() {
  using Mode = GameModeManager::GameMode;
  const Mode mode = GameModeManager::mode;
  // The sub-state is tested before the modes, so a visit from the versus screen returns there
  // whatever the mode is.
  if (MenuManager::subState == SubMenuState::VERSUS || mode == Mode::QUICK_MATCH) {
    MenuManager::loadOn(MenuState::VERSUS_MENU);
  } else if (mode == Mode::TOURNAMENT) {
    replaceWith(templates::kMainMenu);
  } else if (mode == Mode::TRAINING) {
    ControllerScript::LoadTrainingScene();
  } else {
    MenuManager::loadOn(MenuState::MAIN_MENU);
  }
}

}  // namespace dunmarra
