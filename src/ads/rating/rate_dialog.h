#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/controls.h"
#include "state/names.h"

namespace dunmarra {

inline constexpr int kRatingStars = 5;

/// The position of a star, from 0, which its object is named after.
int starIndex(const Object& star);
/// Four stars or five.
constexpr bool isGoodRating(int starIndex) {
  return starIndex >= 3;
}

/// Asks for one to five stars, and sends a pleased user on to the store. The game is paused meanwhile.
class NativeAndroidRateDialogListener : public Component {
 public:
  void starsClicked(Object& star);
  void submitBtnClicked();
  void laterBtnClicked();
  void rateInStoreClicked();

  std::vector<Handle<ui::Sprite>> stars;
  std::string_view passiveStar;
  std::string_view activeStar;
  Handle<ui::Label> description;
  Handle<Object> initialPanel;
  Handle<Object> finalPanel;
  /// Beside the store button, where that has no page to open.
  Handle<Object> noStoreNote;
  Handle<ui::Button> submitButton;

  void onStart() override;

 private:
  int index_ = 1;
};

}  // namespace dunmarra
