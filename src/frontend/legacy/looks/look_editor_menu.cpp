/*
 * Runs the look editor, from opening a category to leaving the screen. The static customMenuState
 * says what is open, and openCategory follows it: it swaps the two areas, builds a model and
 * instantiates the matching pack. A tapped item is painted and tried on at once, but the choice is
 * stored only by the back button or a reset. Both ways out set leaving_ first, so that a second
 * exit or a late tap on an item does nothing.
 */
#include "frontend/legacy/looks/look_editor_menu.h"

#include "frontend/dialogs/dialogs.h"
#include "frontend/header/header_menu.h"
#include "frontend/legacy/looks/color_picker.h"
#include "frontend/menu_manager.h"
#include "platform/animation/animation.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "platform/storage/transaction.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using Editor = editPlayerMenuListener;

constexpr float kRebuildSeconds = 0.1F;
constexpr float kExitSeconds = 0.2F;
constexpr float kTurnSeconds = 4;

}  // namespace

void LookPack::show(int selectedItem) {
  for (int number = 1; Item & item : items) {
    item.button->setSelected(number == selectedItem);
    // The number moves on only here, after both lines have used it for the same item.
    item.priceTag->setActive(!kind_.isOwned(number++));
  }
}

void LookPack::ItemButtonClicked(Object& button) {
  if (auto* editor = object().getInParents<Editor>()) editor->ItemButtonClicked(button);
}

void Editor::onCreate() {
  // The model is dressed from these, and must start out in what is stored.
  for (const LookKind& kind : lookKinds()) {
    kind.triedOn = kind.storedItem();
    kind.paint(kind.triedOn);
  }
  openCategory();
}

void Editor::onStart() {
  MenuManager::state = MenuState::PLAYER_POSTCUSTOM_MENU;
  if (auto* header = HeaderMenuListener::find()) header->disableHomeButton();
  log::debug("Skin Color: {}", GameConstants::getSkin());
}

void Editor::onDisable() {
  log::debug("Disable Function from Post customization Menu");
  // Still false when neither the back nor the cancel button began the exit, so the look is put
  // back here.
  if (!leaving_) {
    log::debug("Disable Function called due to to force exit.");
    cancelButtonClicked();
  }
  leaving_ = false;
  if (auto* header = HeaderMenuListener::find()) header->enableHomeButton();
}

void Editor::categoryButtonClicked(Object& button) {
  customMenuState = std::ranges::find(lookKinds(), button.name(), &LookKind::key)->category;
  openCategory();
}

void Editor::openCategory() {
  kind_ = openLookKind();
  categoryWidget->setActive(!kind_);
  itemWidget->setActive(kind_);
  buyButtonWidget->setActive(false);
  createPlayer();
  if (!kind_) return;

  // Taken before anything is tried on, so that a cancel can restore it even after a reset has
  // stored the plain item.
  lookAtStart_ = kind_->getLook();
  colorPickerWidget->setActive(kind_->isHairPiece());
  colorPickerWidget->getInTree<PlayerColorChanger>()->itemColor = art::lookMaterials().*kind_->material;
  childPrefab_ = scene::instantiate(kind_->packPath, parentPrefab.get()).get<LookPack>();
  if (kind_->category == LookCategory::GLOVE_MENU) player_->get<Animation>()->play("idle_1");
}

void Editor::ItemButtonClicked(Object& button) {
  if (!kind_ || leaving_) return;
  buttonNumber_ = std::stoi(button.name());
  // This comes before the rebuild because a new model is dressed from triedOn.
  tryOn(buttonNumber_);
  // Gloves are shown on raised hands, which a new model would lower.
  if (kind_->category != LookCategory::GLOVE_MENU) reInstantiatePlayer();
  setBuyButtonValues();
}

void Editor::tryOn(int item) {
  kind_->triedOn = item;
  kind_->paint(item);
  childPrefab_->show(item);
}

void Editor::setBuyButtonValues() {
  buyButtonPriceLabel->setNumber(kind_->prices[buttonNumber_ - 1]);
  buyButtonWidget->setActive(!kind_->isOwned(buttonNumber_));
}

void Editor::buyButtonClicked() {
  const Transaction purchase;
  // Without the payment, neither the flag nor the price tag changes.
  if (!dialogs::charge(kind_->prices[buttonNumber_ - 1])) return;
  GameConstants::unlockItem(kind_->ownedFlag(buttonNumber_));
  childPrefab_->show(buttonNumber_);
  setBuyButtonValues();
}

void Editor::defaultResetButtonClicked() {
  if (leaving_) return;
  log::debug("Default reset");
  // Keeps the back button from storing buttonNumber_, which still holds the last item tapped, over
  // the plain item stored here.
  resetPressed_ = true;
  kind_->store(kind_->plainItem);
  tryOn(kind_->plainItem);
  // Painting does nothing for a hair piece, so the one on the model has to be found by its tag and
  // removed.
  Object* piece = kind_->isHairPiece() ? scene::findWithTag(kind_->pieceTag) : nullptr;
  if (piece) piece->destroy();
  buyButtonWidget->setActive(false);
}

void Editor::backButtonClicked() {
  if (leaving_) return;
  // What is tried on is kept, bought or not, unless the look was reset to the plain one.
  if (!resetPressed_ && buttonNumber_ != 0) {
    kind_->store(buttonNumber_);
    if (kind_->category == LookCategory::HAIR_MENU) log::debug("Hairs: {}", GameConstants::getHair());
  }
  // The shared material may still show an item that was not stored, so it is brought back in line
  // with the store.
  if (kind_) kind_->paint(kind_->storedItem());
  // The state is static and outlives this editor. Left as it was, it would make the next one open
  // the same category.
  customMenuState = LookCategory::MAIN_CUSTOMMENU_STATE;
  leaving_ = true;
  exitButtonClicked();
}

void Editor::cancelButtonClicked() {
  if (leaving_) return;
  leaving_ = true;
  MenuManager::state = MenuState::CUSTOMIZE_MENU;
  if (kind_) {
    kind_->setLook(lookAtStart_);
    kind_->paint(kind_->storedItem());
  }
  reInstantiatePlayer();
  // The wait of 0.2 seconds is longer than the 0.1 of the rebuild, which leaves time for the
  // restored model to appear.
  callAfter(kExitSeconds, &Editor::exitButtonClicked);
}

void Editor::exitButtonClicked() {
  replaceWith(templates::kPlayerCustomizationMenu);
}

void Editor::createPlayer() {
  if (player_) player_->destroy();
  player_ = scene::instantiate(templates::kPlayerMenu, stage.get());
}

void Editor::reInstantiatePlayer() {
  if (player_) player_->destroy();
  // Drops a rebuild that is still waiting, so that three quick taps within 0.1 seconds build one
  // model and not three.
  cancelCalls(&Editor::instantiatePlayer);
  callAfter(kRebuildSeconds, &Editor::instantiatePlayer);
}

void Editor::instantiatePlayer() {
  createPlayer();
  tween::rotateBy(*player_, {0, 360, 0}, {.seconds = kTurnSeconds});
}

}  // namespace dunmarra
