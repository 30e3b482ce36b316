#pragma once

#include <optional>
#include <string>

#include "art/theme/choices.h"

namespace dunmarra {

/// The settings dialog, which opens over another screen.
class SettingsMenuListener : public Component {
 public:
  void onCreate() override;

  void gameSoundOnOff();
  void langUp() { stepLanguage(1); }
  void langDown() { stepLanguage(-1); }
  void showTutorialButton();
  void moreGamesButtonClicked();
  /// The purchase service takes these from the store screen, and from here nothing.
  void removeAds() {}
  void restorePurchases() {}
  void closeButtonClicked();

  Handle<theme::Toggle> soundButton;
  Handle<ui::Label> languageLabel;
  Handle<ui::Sprite> languageFlag;
  /// The offer to remove the ads.
  Handle<Object> iapWidget;
  Handle<Object> moreGamesButton;

 private:
  void stepLanguage(int step);
  void showLanguage();
  void AlertDialogConfirmButtonClicked();

  /// The picker's place in `GameConstants::lang`.
  int inc_ = 0;
};

/// A single button of the settings, whose object's name says what it does. "MusicButton" and "FacebookShareButton"
/// are toggles; "FacebookButton" and "RateUsButton" open a link; "RemoveAds" is there only while ads are shown.
class SettingsButton : public Component {
 public:
  void onStart() override;
  void onTap() override;

 private:
  /// Nothing for a button that is not a link.
  std::optional<std::string> link() const;
};

void buildSettingsMenu(Object& root);

}  // namespace dunmarra
