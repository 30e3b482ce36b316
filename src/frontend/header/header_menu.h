#pragma once

#include "platform/ui/controls.h"

namespace dunmarra {

/// The bar above the menus, on the object tagged "Header": the own team, the map level, the balance and shortcuts.
class HeaderMenuListener : public Component {
 public:
  /// Null where there is no header, or while it is hidden.
  static HeaderMenuListener* find();
  /// Call after changing the balance or the own team. Does nothing where there is no header.
  static void refresh();

  void onCreate() override;
  void onStart() override;
  void onLateFrame() override;

  /// Reads all that it shows afresh, and bounces the balance.
  void updateCoins();
  void enableHomeButton();
  void disableHomeButton();

  void addCoinsButtonClicked();
  void updateProfileButtonClicked();
  void freeCoinsButtonClicked();
  void ShowRewardVideo() { freeCoinsButtonClicked(); }
  void moreGamesButtonClicked();
  void EarnCoinsMenu();
  void settingsButtonClicked();
  void EditPlayerButtonClicked();
  void homeButtonClicked();
  void edittingMyName();
  void UpdateMyName();

  Handle<ui::Label> coinsLabel;
  /// Shows the own team's code.
  Handle<ui::Label> playerName;
  Handle<ui::Label> levelNumber;
  Handle<ui::Sprite> flag;
  /// Only in a layout that lets the name be edited.
  Handle<ui::Sprite> saveName;
  Handle<ui::Button> profileButton;
  Handle<Object> homeButton;
  /// The buttons that can lead out of the scene.
  Handle<Object> navigation;

 private:
  void showHomeButton();

  bool homeAllowed_ = true;
};

void buildHeader(Object& root);

}  // namespace dunmarra
