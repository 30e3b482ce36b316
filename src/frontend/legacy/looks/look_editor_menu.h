#pragma once

#include <vector>

#include "art/theme/choices.h"
#include "frontend/legacy/looks/look_kinds.h"

namespace dunmarra {

/// The items of one category. It hands a tap on one of them to the editor that it is in, if any.
class LookPack : public Component {
 public:
  struct Item {
    Handle<theme::Selectable> button;
    /// Shown until the item is owned.
    Handle<Object> priceTag;
  };

  explicit LookPack(const LookKind& kind) : kind_(kind) {}

  void onCreate() override { show(kind_.storedItem()); }
  /// Marks that item, and takes the price tags off all that are owned.
  void show(int selectedItem);
  void ItemButtonClicked(Object& button);

  std::vector<Item> items;

 private:
  const LookKind& kind_;
};

/// Lets the user try on, buy and keep the items of the open category. Any way out but the back button drops the item
/// that is being tried on.
class editPlayerMenuListener : public Component, public LookEditorState {
 public:
  void onCreate() override;
  void onStart() override;
  void onDisable() override;

  /// Offered while no category is open. The button is named after the category's key.
  void categoryButtonClicked(Object& button);
  /// The button is named after the item's number.
  void ItemButtonClicked(Object& button);
  void buyButtonClicked();
  void defaultResetButtonClicked();
  void backButtonClicked();
  void cancelButtonClicked();

  /// Where the model stands, and where the pack goes.
  Handle<Object> stage;
  Handle<Object> parentPrefab;
  /// One is shown while no category is open, the other while one is.
  Handle<Object> categoryWidget;
  Handle<Object> itemWidget;
  Handle<Object> colorPickerWidget;
  Handle<Object> buyButtonWidget;
  Handle<ui::Label> buyButtonPriceLabel;

 private:
  void openCategory();
  void tryOn(int item);
  void setBuyButtonValues();
  void createPlayer();
  void reInstantiatePlayer();
  void instantiatePlayer();
  void exitButtonClicked();

  const LookKind* kind_ = nullptr;
  Handle<LookPack> childPrefab_;
  Handle<Object> player_;
  std::string lookAtStart_;
  /// The item being tried on; 0 for none.
  int buttonNumber_ = 0;
  bool resetPressed_ = false;
  bool leaving_ = false;
};

void buildLookEditor(Object& root);
void buildLookPack(Object& root, const LookKind& kind);

}  // namespace dunmarra
