/*
 * Builds the rating dialog and hands its listener the widgets it changes. The star row is a
 * separate function that takes its sprite and tap handler from the caller.
 */
#include "ads/rating/rate_layout.h"

#include "ads/rating/rate_dialog.h"
#include "art/theme/theme.h"

namespace dunmarra {

using namespace theme;

std::vector<Handle<ui::Sprite>> ratingStars(ui::Widget& parent, std::string_view sprite, const ui::Handler& tap) {
  auto& line = ui::row(parent, {.gap = kSpaceM});
  std::vector<Handle<ui::Sprite>> sprites;
  for (int i = 0; i < kRatingStars; ++i) {
    auto& star = icon(line, sprite, 84);
    // starIndex reads this name to tell which star was tapped, so it has to stay a plain number
    // counted from 0.
    star.object().add<ui::Button>(ui::ButtonOptions{.tap = tap, .name = std::to_string(i)});
    sprites.emplace_back(star);
  }
  return sprites;
}

void buildRateDialog(Object& root) {
  auto& menu = root.add<NativeAndroidRateDialogListener>();
  const Dialog box = dialog(root, {.title = "Rate the game"});
  icon(box.body, "app_icon", 120);
  menu.description = paragraph(box.body, "How do you like Dunmarra?", sized(kBody, 28));
  menu.passiveStar = "star_empty";
  menu.activeStar = "star";
  menu.stars = ratingStars(box.body, menu.passiveStar, HANDLER(menu, starsClicked));
  menu.noStoreNote = paragraph(box.body, "This is a test: no store page will open.", kNote).object();

  secondaryButton(box.buttons, "Later", HANDLER(menu, laterBtnClicked), {.width = 220, .key = input::Key::Escape});
  const TextButton submit = primaryButton(box.buttons, "Submit", HANDLER(menu, submitBtnClicked), {.width = 300});
  // No star is chosen yet; the first tap on one makes the button available.
  submit.button.setAvailable(false);
  menu.submitButton = submit.button;
  // The two panels are the Submit and store buttons themselves, and the listener shows one of them
  // at a time.
  menu.initialPanel = submit.object;
  menu.finalPanel =
      primaryButton(box.buttons, "Go to the store", HANDLER(menu, rateInStoreClicked), {.width = 300}).object;
}

}  // namespace dunmarra
