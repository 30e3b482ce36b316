#include "frontend/profile/profile_menu.h"

#include <utility>

#include "frontend/header/header_menu.h"
#include "frontend/menu_manager.h"
#include "platform/base/log.h"
#include "platform/storage/transaction.h"
#include "platform/ui/text.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

/// Long enough to read "updated".
constexpr float kLeaveSeconds = 2;

void storeOwnTeamCode(std::string_view code) {
  ControllerScript::team1Name = code;
  GameConstants::saveMySelectedTeam();
}

}  // namespace

std::string UserProfileData::givenName() {
  const std::string name = prefs::getString(stored::kPlayerName.key);
  return name == stored::kPlayerName.fallback ? "" : std::string(ui::text::firstLetters(name, kMostNameLetters));
}

void UserProfileData::onCreate() {
  club_picker::loadOwnClub();
  indexOfTeam1_ = ControllerScript::team1;
  showClub(ControllerScript::team1Name);

  if (GameConstants::getPlayerName().empty()) closeBtn->destroy();
  nameLabel->setText(givenName());
  ageLabel->setText(GameConstants::getPlayerAge());
  country_ = GameConstants::getPlayerCountry();
  countryLabel->setText(country_);
}

// The club

void UserProfileData::downArrowClicked() {
  pickClub(club_picker::Arrow::Down);
}

void UserProfileData::upArrowClicked() {
  const std::string earlier = team1Logo->spriteName();
  pickClub(club_picker::Arrow::Up);
  log::debug("///////// index of team is . {} {}", earlier, indexOfTeam1_);
}

void UserProfileData::pickClub(club_picker::Arrow arrow) {
  if (confirmedClub_.empty()) confirmedClub_ = ControllerScript::team1Name;
  indexOfTeam1_ = club_picker::nextNumber(indexOfTeam1_, arrow, ControllerScript::teamCode);
  storeOwnTeamCode(ControllerScript::getTeamNameInt(indexOfTeam1_));
  showClub(ControllerScript::team1Name);
  club_picker::popCrest(team1Logo->object(), arrow);
}

void UserProfileData::showClub(std::string_view code) {
  team1Logo->setSpriteName(code);
  clubLabel->setText(code);
}

// The saved competitions still hold the earlier club, and only OK starts them afresh.
void UserProfileData::dropUnconfirmedClub() {
  if (confirmedClub_.empty()) return;
  storeOwnTeamCode(std::exchange(confirmedClub_, {}));
  HeaderMenuListener::refresh();
}

// Leaving

void UserProfileData::okBtnClicked() {
  GameConstants::loadMySelectedTeam();
  log::debug("////////// {}: {}", indexOfTeam1_, ControllerScript::team1Name);
  if (ControllerScript::team1Name.empty()) return status->setKey("select country ");

  storeProfile();
  status->setKey("updated");
  HeaderMenuListener::refresh();
  moveOn();
}

void UserProfileData::storeProfile() {
  const Transaction together;
  const std::string& club = team1Logo->spriteName();
  const std::string earlierClub = std::exchange(confirmedClub_, {});
  const bool newClub = indexOfTeam1_ != ControllerScript::team1 || (!earlierClub.empty() && earlierClub != club);
  const bool newName = nameLabel->text() != givenName();
  if (newClub || newName) GameConstants::resetTournaments();

  if (newName) stored::kPlayerName.set(nameLabel->text());
  stored::kPlayerAge.set(ageLabel->text());
  stored::kPlayerCountry.set(country_);
  stored::kClubName.set(club);
  ControllerScript::team1 = indexOfTeam1_;
  storeOwnTeamCode(club);
}

void UserProfileData::moveOn() {
  if (!GameConstants::isItemUnlocked("Tutorial") || MenuManager::state == MenuState::PLAYER_CUSTOM_MENU) {
    backButtonClicked();
  } else if (MenuManager::state == MenuState::MAIN_MENU) {
    MenuManager::openAlone("Menus/MainMenu");
  } else {
    callAfter(kLeaveSeconds, &UserProfileData::backButtonClicked);
  }
}

void UserProfileData::backButtonClicked() {
  dropUnconfirmedClub();
  GameConstants::loadMySelectedTeam();
  if (ControllerScript::team1Name.empty()) return status->setKey("select country");
  MenuManager::openAlone("Menus/PlayerCustomizationMenu");
}

// The country

void UserProfileData::countryClicked() {
  replaceWith("Menus/TeamSelectMenu");
}

void UserProfileData::CountrySelect() {
  country_ = countryLabel->text();
}

void UserProfileData::infoUpdateClicked() {
  log::debug("Your Info Updated :)");
}

}  // namespace dunmarra
