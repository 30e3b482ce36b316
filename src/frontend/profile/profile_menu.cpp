/*
 * Edits the user's name, age, country and club. `onCreate` fills the fields from the stored
 * values, the arrows change the club, and OK runs `storeProfile` and then `moveOn`.
 * `indexOfTeam1_` holds the number picked on this screen, while the arrows leave
 * `ControllerScript::team1` as it was; the difference between the two is what tells `storeProfile`
 * that the club is new.
 */
#include "frontend/profile/profile_menu.h"

#include <algorithm>

#include "frontend/header/header_menu.h"
#include "frontend/menu_manager.h"
#include "platform/base/log.h"
#include "platform/storage/transaction.h"
#include "platform/ui/text.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

/// Long enough to read "updated".
constexpr float kLeaveSeconds = 2;
/// The own team's code where none has been chosen yet.
constexpr std::string_view kFirstCode = "USA";

/// The user's team plays no competition against itself: its place in the pool goes to the pool's last team, which
/// then stands twice. Only this run's pool changes; the next run starts from the team table again.
void takeOutOfOpponentPool(std::string_view own) {
  TeamCodes& pool = ControllerScript::getArrayOfTopInternationalTeams;
  if (const auto found = std::ranges::find(pool, own); found != pool.end()) *found = pool.back();
}

}  // namespace

std::string UserProfileData::givenName() {
  const std::string name = prefs::getString(stored::kPlayerName.key);
  return name == stored::kPlayerName.fallback ? "" : std::string(ui::text::firstLetters(name, kMostNameLetters));
}

void UserProfileData::onCreate() {
  GameConstants::loadMySelectedTeam();
  indexOfTeam1_ = ControllerScript::team1;
  showClub(GameConstants::getClubName());

  // Without a stored name the back button goes away, which leaves OK as the way out.
  if (GameConstants::getPlayerName().empty()) {
    closeBtn->destroy();
  } else {
    nameLabel->setText(givenName());
    ageLabel->setText(GameConstants::getPlayerAge());
  }
  country_ = GameConstants::getPlayerCountry();
  countryLabel->setText(country_);

  // A user without a team code starts with `USA`, shown and stored at once, so that the checks for
  // an empty code in `okBtnClicked` and `backButtonClicked` let him leave.
  if (ControllerScript::team1Name.empty()) {
    ControllerScript::team1Name = kFirstCode;
    showClub(kFirstCode);
    GameConstants::saveMySelectedTeam();
  }
}

// The club. Each arrow stores its club at once, as the own team's code; OK stores its number too.

void UserProfileData::downArrowClicked() {
  pickClub(club_picker::Arrow::Down);
}

void UserProfileData::upArrowClicked() {
  const std::string earlier = team1Logo->spriteName();
  pickClub(club_picker::Arrow::Up);
  log::debug("///////// index of team is . {} {}", earlier, indexOfTeam1_);
}

void UserProfileData::pickClub(club_picker::Arrow arrow) {
  indexOfTeam1_ = club_picker::nextNumber(indexOfTeam1_, arrow);
  ControllerScript::team1Name = ControllerScript::getTeamNameInt(indexOfTeam1_);
  GameConstants::saveMySelectedTeam();
  showClub(ControllerScript::team1Name);
  club_picker::popCrest(team1Logo->object(), arrow);
}

void UserProfileData::showClub(std::string_view code) {
  team1Logo->setSpriteName(code);
  clubLabel->setText(code);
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
  // Compared with the shortened name that the field was filled with, so a stored name of 20
  // letters that nobody edited does not count as new and end the competitions.
  const bool newName = nameLabel->text() != givenName();
  // This compares with the old number, so it must stay above the assignment to `team1`.
  if (indexOfTeam1_ != ControllerScript::team1 || newName) GameConstants::resetTournaments();

  if (newName) stored::kPlayerName.set(nameLabel->text());
  stored::kPlayerAge.set(ageLabel->text());
  stored::kPlayerCountry.set(country_);
  ControllerScript::team1 = indexOfTeam1_;
  ControllerScript::team1Name = team1Logo->spriteName();
  takeOutOfOpponentPool(ControllerScript::team1Name);
  GameConstants::saveMySelectedTeam();
}

// While the tutorial is locked, or when customization is the current state, the customization menu
// opens at once; from the main menu state, the main menu does. Otherwise the user gets two seconds
// to read the status first.
void UserProfileData::moveOn() {
  if (!GameConstants::isItemUnlocked("Tutorial") || MenuManager::state == MenuState::PLAYER_CUSTOM_MENU) {
    backButtonClicked();
  } else if (MenuManager::state == MenuState::MAIN_MENU) {
    MenuManager::openAlone(templates::kMainMenu);
  } else {
    callAfter(kLeaveSeconds, &UserProfileData::backButtonClicked);
  }
}

// Reloading first means that the check sees the stored team. Without a code the screen stays open
// and asks for one.
void UserProfileData::backButtonClicked() {
  GameConstants::loadMySelectedTeam();
  if (ControllerScript::team1Name.empty()) return status->setKey("select country");
  MenuManager::openAlone(templates::kPlayerCustomizationMenu);
}

// The country

void UserProfileData::countryClicked() {
  replaceWith(templates::kTeamSelectMenu);
}

void UserProfileData::CountrySelect() {
  country_ = countryLabel->text();
}

void UserProfileData::infoUpdateClicked() {
  log::debug("Your Info Updated :)");
}

}  // namespace dunmarra
