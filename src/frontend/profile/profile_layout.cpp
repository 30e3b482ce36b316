/*
 * Lays out the profile screen as two panels side by side, the details and the club, above a line
 * with a status text and the OK button. The `UserProfileData` component gets handles to the
 * widgets that it reads or changes, and the widgets call its handlers.
 */
#include "art/theme/theme.h"
#include "frontend/profile/profile_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

void addDetails(ui::Widget& parent, UserProfileData& profile) {
  auto& form = titledPanel(parent, "About you", {.width = kFill, .height = kFill, .gap = 22, .padding = kSpaceL});
  profile.nameLabel = textField(
      form, "Name", {.name = "name", .placeholderKey = "Your name", .maxLetters = UserProfileData::kMostNameLetters});
  profile.ageLabel =
      textField(form, "Age", {.name = "age", .placeholderKey = "Your age", .maxLetters = 3, .digitsOnly = true});
  profile.countryLabel = textField(form, "Country", {.name = "country", .placeholderKey = "Your country"});
  // Typing goes through `CountrySelect` into `country_`, which is what gets stored. Name and age
  // need no such handler, as `storeProfile` reads their fields.
  profile.countryLabel->onChange = HANDLER(profile, CountrySelect);
}

void addClub(ui::Widget& parent, UserProfileData& profile) {
  auto& surface = titledPanel(parent, "Your club", {.width = 500, .height = kFill, .padding = kSpaceL});
  const Picker clubs = picker(surface, HANDLER(profile, upArrowClicked), HANDLER(profile, downArrowClicked), kFill);
  profile.team1Logo = showpiece(ui::group(clubs.content, {.height = 270}), "", 220);
  profile.clubLabel = text(surface, "", sized(kFigure, 48));
}

}  // namespace

void buildProfileMenu(Object& root) {
  // Added first because the handlers below bind to it. Its `onCreate` uses the handles, so they
  // must be set before that runs.
  auto& profile = root.add<UserProfileData>();
  const Page screen = page(root, {.title = "Profile",
                                  .back = HANDLER(profile, backButtonClicked),
                                  .backdrop = Backdrop::Covered,
                                  .layer = {.modal = true}});
  profile.closeBtn = screen.back;

  auto& sheet = ui::column(screen.body, {.width = kFill, .gap = kSpaceL, .maxWidth = 1160});
  auto& panels = ui::row(sheet, {.width = kFill, .height = 432, .gap = kSpaceL});
  addDetails(panels, profile);
  addClub(panels, profile);

  auto& bottom = ui::row(sheet, {.width = kFill, .gap = kSpaceM});
  icon(bottom, "warning", 36, kGold);
  // The warning stands until `okBtnClicked` or a refused way back puts its own message here.
  profile.status = paragraph(bottom, "A new name or club ends every competition that you are playing in.",
                             aligned(tinted(kBody, kPale), Align::Start));
  mainButton(bottom, "OK", HANDLER(profile, okBtnClicked), {.icon = "check"});
}

}  // namespace dunmarra
