#pragma once

#include <string>

#include "frontend/main_menu/competition_gate.h"
#include "frontend/main_menu/daily_challenge.h"
#include "platform/ui/controls.h"

namespace dunmarra {

/// The main menu: chooses the mode of play and leads to every other screen.
class MainMenuListener : public CompetitionGate {
 public:
  void onCreate() override;
  void onLateFrame() override;

  // Modes

  void quickStartButtonClicked();
  void dailyChallenge();
  void careerButtonClicked();
  void mapButtonClicked();
  void LeagueButtonClicked() { enterLeague(); }
  void tutorialButtonClicked();

  // Other screens

  void storeButtonClicked();
  void EditPlayerButtonClicked();
  void PlayerGymButtonClicked();
  void settingsButtonClicked();
  void languageButtonClicked();
  void playerProgressButtonClicked();
  void OpenPlayerAchievementMenu();

  // Ways out of the game

  void RateUsButtonClicked();
  void moreGamesButtonClicked();
  void MoreGamesButtonClicked();
  void FacebookButtonClicked() { OpenFacebookPage(); }
  void youtubeChannelButtonClicked();
  void exitButton();
  /// In its own app where that is installed, or else in the browser.
  static void OpenFacebookPage();
  static bool checkPackageAppIsPresent(std::string_view name);

  // For development. No layout binds these.

  void ResetEverything();
  void ClearAllPlayerPreference() { ResetEverything(); }
  void AdsCoins();

  Handle<ui::Label> remainingTime;
  Handle<ui::Button> dailyChallengeButton;
  /// Shown until the fee is paid.
  Handle<Object> ladderFee;
  Handle<Object> worldCupFee;
  /// Each is shown only while it leads somewhere.
  Handle<Object> rateButton;
  Handle<Object> moreGamesButton;
  Handle<Object> socialButton;
  Handle<Object> videoChannelButton;

 private:
  void openVersus();
  void showTimeLeft(std::optional<std::chrono::seconds> left);

  DailyChallenge challenge_;
  std::optional<std::chrono::seconds> shownTimeLeft_;
};

/// The device's back key quits the game from the main menu, and from the world cup's group stage, which keeps the main
/// menu's rule.
class BackKeyQuits : public Component {
 public:
  void onFrame() override;
};

void buildMainMenu(Object& root);

}  // namespace dunmarra
