#pragma once

#include "ads/ads.h"
#include "frontend/menu_manager.h"

namespace dunmarra {

/// Offers a video that pays coins.
class EarnCoinsMenuListener : public Component {
 public:
  void ShowRewardVideo() { ads::raise(ads::Moment::OnRewarded); }
  void backButtonClicked() {
    MenuManager::state = MenuState::MAIN_MENU;
    replaceWith("Menus/MainMenu");
  }
};

void buildEarnCoinsMenu(Object& root);

}  // namespace dunmarra
