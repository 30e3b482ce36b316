#pragma once

#include <array>

#include "art/theme/choices.h"
#include "frontend/player/club_picker.h"
#include "frontend/player/step_gauge.h"

namespace dunmarra {

/// Where the user picks the own team, buys and puts on kit, and buys performance.
class playerCustomizationSelectionmenu : public Component {
 public:
  enum class customPlayerMenuState { NONE, SKIN_MENU, UNIFORM_MENU, SHOES_MENU };

  static constexpr int kSlots = 6;

  /// One slot of the item grid, which shows the skins, the shoes or one pack of shirts.
  struct LockProperities {
    /// Named by its number, from 1.
    Handle<theme::Selectable> button;
    Handle<ui::Picture> picture;
    Handle<Object> lockObj;
    Handle<ui::Label> priceText;
    int price = 40;
  };

  void onStart() override;

  void downTeamClicked() { changeTeam(club_picker::Arrow::Down); }
  void upTeamClicked() { changeTeam(club_picker::Arrow::Up); }
  void increasePerformanceButton();
  void skinButtonClicked() { openGrid(customPlayerMenuState::SKIN_MENU); }
  void uniformButtonClicked() { openGrid(customPlayerMenuState::UNIFORM_MENU); }
  void shoesButtonClicked() { openGrid(customPlayerMenuState::SHOES_MENU); }
  void uniformPackButton();
  void ItemButtonClicked(Object& button);
  void UnlockButton();
  void okButtonClicked();
  void backButtonClicked();

  /// The open grid.
  static inline customPlayerMenuState customMenuState = customPlayerMenuState::NONE;

  Handle<Object> mainWidget;
  Handle<ui::Label> clubName;
  Handle<ui::Sprite> team1Logo;
  StepGauge performance{.unit = "%"};
  /// What is worn now, on the buttons that open the grids.
  Handle<ui::Picture> wornSkin;
  Handle<ui::Picture> wornShirt;
  Handle<ui::Picture> wornShoes;

  Handle<Object> editWidget;
  /// Skins, shirts and shoes, in that order.
  Handle<theme::Tabs> gridTabs;
  std::array<LockProperities, kSlots> locks;
  Handle<Object> packButton;
  Handle<ui::Label> packLabel;
  /// These two move from slot to slot.
  Handle<Object> unlockBtn;
  Handle<Object> selectedbtn;
  Handle<ui::Label> unlockPrice;

 private:
  void changeTeam(club_picker::Arrow arrow);
  void showTeam();
  void showMainPanel();
  void showWornKit();
  void openGrid(customPlayerMenuState grid);
  void RefreshLocks();
  void SetSelected();
  void SetItemTexture();
  /// Among all the items of the open grid's kind, from 0.
  int itemAt(int slot) const { return pack_ * kSlots + slot; }
  std::string unlockKey(int item) const;
  void leave();

  /// The slot that was tapped last.
  int buttonNumber_ = 0;
  /// 1 for the second pack of shirts.
  int pack_ = 0;
};

void buildCustomizationMenu(Object& root);

}  // namespace dunmarra
