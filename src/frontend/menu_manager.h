#pragma once

#include "platform/scene/component.h"

namespace dunmarra {

/// Opens the menu scene's first screen.
class MenuManager : public Component {
 public:
  enum class MenuState {
    MAIN_MENU,
    LANGUAGE_MENU,
    PLAYER_CUSTOM_MENU,
    PLAYER_GYM_MENU,
    PLAYER_POSTCUSTOM_MENU,
    INSUFFICIENT_COIN_MENU,
    MAP_MENU,
    FIGHT_MENU,
    TOURNAMENT_MENU,
    LEAGUAE_MENU,
    SUDDEN_DEATH_MENU,
    VERSUS_MENU,
    CUSTOMIZE_MENU,
    WORLDCUP_MENU,
    SELECTION_MENU,
    WCKNOCKOUTS,
    CAREER_MENU,
    STADIUM_SELECTION_MENU,
    ACHIEVEMENT_MENU,
    EARN_COINS_MENU
  };
  enum class SubMenuState { MAIN_MENU, VERSUS, CUSTOM_PLAYER, POST_CUSTOM, STORE, GYM };

  /// The screen that the menu scene opens with. Screens write it as they open.
  static inline MenuState state = MenuState::MAIN_MENU;
  /// Where the customization, gym and efficiency screens go back to.
  static inline SubMenuState subState = SubMenuState::MAIN_MENU;

  /// Loads the menu scene, to open on that screen.
  static void loadOn(MenuState screen);
  /// Opens that screen in place of every open page: for a screen that the header has opened over any other.
  static void openAlone(std::string_view templatePath);
  /// Opens that screen over the present one, unless it is open already.
  static void openOver(std::string_view templatePath);
  /// Loads the career map, which is a scene of its own.
  static void loadMap();
  /// Opens the end screen of the mode that the match was played in. The tutorial match has none, and goes back to the
  /// main menu.
  static void openMatchEnd();

  void onStart() override;

 private:
  void openFallback();
};

using MenuState = MenuManager::MenuState;
using SubMenuState = MenuManager::SubMenuState;

void buildMenuScene();
/// Covers the screen while a scene loads.
void buildLoadingMenu(Object& root);

}  // namespace dunmarra
