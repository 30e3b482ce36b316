/*
 * Runs the settings dialog. `SettingsMenuListener` reads the stored state into the widgets when it
 * is created, passes each change on as it is made, and hands the language index over for saving
 * when the dialog closes. `SettingsButton` works apart from it: the name of its object decides
 * whether a tap opens a link or flips a toggle, and whether the button stays at all.
 */
#include "frontend/settings/settings_menu.h"

#include "ads/ads.h"
#include "frontend/dialogs/dialogs.h"
#include "frontend/settings/languages.h"
#include "platform/services/links.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

/// Gives its new state.
bool flip(theme::Toggle& toggle) {
  toggle.setOn(!toggle.on());
  return toggle.on();
}

}  // namespace

void SettingsMenuListener::onCreate() {
  iapWidget->setActive(AdConstants::shouldDisplayAds());
  moreGamesButton->setActive(ads::offersMoreGames());
  soundButton->setOn(ControllerScript::isSoundOn());
  inc_ = GameConstants::loadMyLanguage();
  showLanguage();
}

void SettingsMenuListener::gameSoundOnOff() {
  // The toggle changes first, and its new state is what the controller receives.
  ControllerScript::toggleSoundOnOff(flip(*soundButton));
}

void SettingsMenuListener::stepLanguage(int step) {
  constexpr int kCount = std::ssize(GameConstants::lang);
  // Adding `kCount` keeps the sum from going negative, since `%` would keep the minus sign. With 5
  // languages, a step of -1 from 0 gives (0 - 1 + 5) % 5 = 4, and +1 from 4 gives 0.
  inc_ = (inc_ + step + kCount) % kCount;
  languages::select(inc_);
  // Has to follow `select`, because the label and flag are taken from the selected language and
  // not from `inc_`.
  showLanguage();
}

void SettingsMenuListener::showLanguage() {
  languageLabel->setText(languages::ownName(languages::selected()));
  languageFlag->setSpriteName(languages::flagSprite(languages::selected()));
}

void SettingsMenuListener::showTutorialButton() {
  dialogs::alert("need more training? tap ok to continue !!!",
                 sigc::mem_fun(*this, &SettingsMenuListener::AlertDialogConfirmButtonClicked));
}

void SettingsMenuListener::AlertDialogConfirmButtonClicked() {
  ControllerScript::displayTutorial();
}

void SettingsMenuListener::moreGamesButtonClicked() {
  ads::raise(ads::Moment::OnMoreGames);
}

void SettingsMenuListener::closeButtonClicked() {
  GameConstants::saveMyLanguage(inc_);
  closeScreen();
}

std::optional<std::string> SettingsButton::link() const {
  if (object().name() == "FacebookButton") return GameConstants::shareFacebook();
  if (object().name() == "RateUsButton") return GameConstants::ratepopubUrl();
  return std::nullopt;
}

void SettingsButton::onStart() {
  // An empty optional does not equal "", so this holds only for a link button whose address is
  // empty. Toggles give `nullopt` and stay.
  const bool leadsNowhere = link() == "";
  const bool alreadyBought = object().name() == "RemoveAds" && !GameConstants::shouldDisplayAds();
  if (leadsNowhere || alreadyBought) object().destroy();
}

void SettingsButton::onTap() {
  if (const auto address = link()) {
    links::open(*address);
  } else if (object().name() == "MusicButton") {
    ControllerScript::toggleSoundOnOff(flip(*object().get<theme::Toggle>()));
  } else if (object().name() == "FacebookShareButton") {
    ControllerScript::toggleFacebookSharingOnOff(flip(*object().get<theme::Toggle>()) ? 1 : 0);
  }
}

}  // namespace dunmarra
