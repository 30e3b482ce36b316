/*
 * Runs the main menu: it resets the shared menu state on entry, keeps the countdown and the rate
 * button up to date each frame, and answers the taps that the layout binds. A mode button sets the
 * coarse and the fine game mode, or the fine one alone, before it opens the next screen or scene,
 * because those read the modes from static state. The daily challenge has its own object for the
 * dates, and showTimeLeft is the one place that turns its answer into a label and a button state.
 */
#include "frontend/main_menu/main_menu.h"

#include "ads/ads.h"
#include "frontend/menu_manager.h"
#include "frontend/store/store_entry.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/services/installed_apps.h"
#include "platform/services/links.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using Mode = GameConstants::GameMode;
using FineMode = GameModeManager::GameMode;

// Clears the tournament flag along with setting the modes, since the flag is static and would
// otherwise carry over from a competition played earlier.
void chooseSingleMatch(Mode mode, FineMode fineMode) {
  GameModeManager::setModes(mode, fineMode);
  ControllerScript::isTorunament = false;
}

std::string socialLink() {
  return settings::text("links.socialPage");
}

std::string videoChannelLink() {
  return settings::text("links.videoChannel");
}

}  // namespace

void MainMenuListener::onCreate() {
  MenuManager::state = MenuState::MAIN_MENU;
  MenuManager::subState = SubMenuState::MAIN_MENU;
  // Drops the fine mode of the last visit. The customization screen picks its way out by it, so a
  // QUICK_MATCH left behind would send the player to the versus screen instead of back here.
  GameModeManager::setFineModeOnly(FineMode::NONE);
  ControllerScript::playedFirstTime();
  GameConstants::loadMySelectedTeam();

  // Fills the label and the button once without comparing, as shownTimeLeft_ starts out empty and
  // an open challenge would look unchanged to onLateFrame.
  showTimeLeft(challenge_.timeLeft(calendar::now()));
  ladderFee->setActive(GameConstants::isKO_Unlocked() != 1);
  worldCupFee->setActive(GameConstants::isWC_Unlocked() != 1);
  moreGamesButton->setActive(ads::offersMoreGames());
  socialButton->setActive(!socialLink().empty());
  videoChannelButton->setActive(!videoChannelLink().empty());

  ads::showBanner();
  ads::raiseMainMenuVisit();
  SoundEffectManager::instance().playMenuBackgroundSound();
}

void MainMenuListener::onLateFrame() {
  rateButton->setActive(!ControllerScript::hasUserRatedApp());
  // The span is in whole seconds, so the label is rewritten when the second changes and not on
  // every frame.
  if (const auto left = challenge_.timeLeft(calendar::now()); left != shownTimeLeft_) showTimeLeft(left);
}

void MainMenuListener::showTimeLeft(std::optional<std::chrono::seconds> left) {
  shownTimeLeft_ = left;
  dailyChallengeButton->setEnabled(!left);
  if (!left) return remainingTime->setKey("New challenge available");

  // The parts of the span, as a clock shows them: whole days are not among them.
  const int64_t seconds = left->count();
  // The numbers are not padded: 3725 seconds give 1:2:5, and 90000 seconds, which is 25 hours,
  // give 1:0:0.
  remainingTime->setKey("Time Left: {}:{}:{}", {std::to_string(seconds / 3600 % 24), std::to_string(seconds / 60 % 60),
                                                std::to_string(seconds % 60)});
}

// Modes

void MainMenuListener::quickStartButtonClicked() {
  chooseSingleMatch(Mode::QUICK_MATCH, FineMode::QUICK_MATCH);
  openVersus();
}

void MainMenuListener::dailyChallenge() {
  DailyChallenge::accept(calendar::now());
  // This text stays, because accept() keeps the challenge on offer: onLateFrame still gets an
  // empty span, equal to the one shown, and does not write over it.
  remainingTime->setKey("Challenge Accepted...");
  chooseSingleMatch(Mode::DAILY_CHALLENGE, FineMode::DAILY_CHALLENGE);
  openVersus();
}

void MainMenuListener::openVersus() {
  MenuManager::state = MenuState::FIGHT_MENU;
  replaceWith(templates::kVersusMenu3d);
}

void MainMenuListener::careerButtonClicked() {
  // The coarse mode is the knock-out's, so openMatchEnd shows the same end screen for both. The
  // fine mode is what tells a career match apart.
  GameModeManager::setModes(Mode::SUDDEN_DEATH, FineMode::TOURNAMENT);
  replaceWith(templates::kCareerMenu);
}

void MainMenuListener::mapButtonClicked() {
  chooseSingleMatch(Mode::MAP, FineMode::MAP);
  MenuManager::loadMap();
  closeScreen();
}

void MainMenuListener::tutorialButtonClicked() {
  // Set before the check below, so that a player sent off to choose a team goes on to the training
  // scene on leaving the customization screen.
  GameModeManager::setFineModeOnly(FineMode::TRAINING);
  if (ControllerScript::team1Name.empty()) return replaceWith(templates::kPlayerCustomizationMenu);
  ControllerScript::LoadTrainingScene();
}

// Other screens

void MainMenuListener::storeButtonClicked() {
  StoreEntry::open();
}

void MainMenuListener::EditPlayerButtonClicked() {
  // The customization screen looks at the sub-state first when it is left, and a VERSUS still
  // standing there would lead to the versus screen.
  MenuManager::subState = SubMenuState::MAIN_MENU;
  replaceWith(templates::kPlayerCustomizationMenu);
}

void MainMenuListener::PlayerGymButtonClicked() {
  replaceWith(templates::kPlayerGymMenu);
}

void MainMenuListener::settingsButtonClicked() {
  MenuManager::openOver(templates::kSettingsMenu);
}

void MainMenuListener::languageButtonClicked() {
  replaceWith(templates::kLanguageSettings);
}

void MainMenuListener::playerProgressButtonClicked() {
  replaceWith(templates::kPlayerAchievementsMenu);
}

void MainMenuListener::OpenPlayerAchievementMenu() {
  playerProgressButtonClicked();
  MenuManager::state = MenuState::ACHIEVEMENT_MENU;
}

// Ways out of the game

void MainMenuListener::RateUsButtonClicked() {
  ads::promptRateMenu();
}

void MainMenuListener::moreGamesButtonClicked() {
  log::debug("moreGamesButtonClicked");
  MoreGamesButtonClicked();
}

void MainMenuListener::MoreGamesButtonClicked() {
  ads::raise(ads::Moment::OnMoreGames);
}

void MainMenuListener::youtubeChannelButtonClicked() {
  links::open(videoChannelLink());
}

void MainMenuListener::exitButton() {
  engine::requestQuit();
}

void MainMenuListener::OpenFacebookPage() {
  // The link is tried only if the app is installed, and the web page opens both when the app is
  // absent and when its link fails to open.
  const bool openedInApp =
      checkPackageAppIsPresent("com.facebook.katana") && links::open(settings::text("links.socialApp"));
  if (!openedInApp) links::open(socialLink());
}

void BackKeyQuits::onFrame() {
  if (input::keyPressed(input::Key::Escape)) engine::requestQuit();
}

bool MainMenuListener::checkPackageAppIsPresent(std::string_view name) {
  return installed_apps::contains(name);
}

// For development

void MainMenuListener::ResetEverything() {
  prefs::removeAll();
  ControllerScript::LoadMainMenuScene();
}

void MainMenuListener::AdsCoins() {
  constexpr int kGift = 500;
  GameConstants::addCoins(kGift);
}

}  // namespace dunmarra
