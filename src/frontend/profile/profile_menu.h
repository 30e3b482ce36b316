#pragma once

#include <string>

#include "frontend/player/club_picker.h"
#include "platform/ui/controls.h"

namespace dunmarra {

/// The profile screen: the user's name, age, country and club.
class UserProfileData : public Component {
 public:
  static constexpr int kMostNameLetters = 16;
  /// The stored name, no longer than can be typed. Empty until the user has given one.
  static std::string givenName();

  void onCreate() override;

  void upArrowClicked();
  void downArrowClicked();
  void okBtnClicked();
  void backButtonClicked();
  void countryClicked();
  void CountrySelect();
  void infoUpdateClicked();

  Handle<Object> closeBtn;
  Handle<ui::TextInput> nameLabel;
  Handle<ui::TextInput> ageLabel;
  Handle<ui::TextInput> countryLabel;
  Handle<ui::Label> status;
  Handle<ui::Sprite> team1Logo;
  Handle<ui::Label> clubLabel;

 private:
  void showClub(std::string_view code);
  void pickClub(club_picker::Arrow arrow);
  void storeProfile();
  void moveOn();

  int indexOfTeam1_ = 1;
  std::string country_;
};

void buildProfileMenu(Object& root);

}  // namespace dunmarra
