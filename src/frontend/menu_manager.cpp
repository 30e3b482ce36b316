#include "frontend/menu_manager.h"

#include "platform/scene/scene.h"
#include "platform/ui/widget.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

/// Empty for a state that has no screen of its own.
std::string_view screenOf(MenuState state) {
  switch (state) {
    case MenuState::MAIN_MENU:  // Until the first main-menu visit, which marks the first play, this is the team
                                // building.
      return ControllerScript::isPlayingFirstTime() ? "Menus/MainMenu" : "Menus/BuildTeamMenu";
    case MenuState::LANGUAGE_MENU: return "Menus/LanguageSettings";
    case MenuState::PLAYER_CUSTOM_MENU: return "Menus/PlayerCustomizationMenu";
    case MenuState::PLAYER_GYM_MENU: return "Menus/PlayerGymMenu";
    case MenuState::PLAYER_POSTCUSTOM_MENU: return "Menus/PostCustomizationMenu";
    case MenuState::LEAGUAE_MENU: return "Menus/LeaguaeLevelsMenu";
    case MenuState::SUDDEN_DEATH_MENU: return "Menus/SuddenDeathTournament";
    case MenuState::VERSUS_MENU: return "SubMenus/VersusMenu3d";
    case MenuState::WORLDCUP_MENU:
      return GameConstants::wcknockoutMatch == 0 ? "Menus/wcGroupStage" : "Menus/wcKnockOuts";
    case MenuState::WCKNOCKOUTS: return "Menus/wcKnockOuts";
    case MenuState::CAREER_MENU: return "Menus/MAINMenu";
    default: return {};
  }
}

}  // namespace

void MenuManager::loadOn(MenuState screen) {
  state = screen;
  ControllerScript::LoadMainMenuScene();
}

void MenuManager::loadMap() {
  state = MenuState::MAP_MENU;
  ControllerScript::LoadLevelMenuScene();
}

void MenuManager::openAlone(std::string_view templatePath) {
  for (const auto& layer : scene::findAll<ui::Layer>()) {
    if (layer->depth() == ui::Depth::Page) layer->object().root().destroy();
  }
  scene::instantiate(templatePath);
}

void MenuManager::openOver(std::string_view templatePath) {
  if (!scene::isOpen(templatePath)) scene::instantiate(templatePath);
}

void MenuManager::openMatchEnd() {
  using enum GameConstants::GameMode;
  switch (GameConstants::mode) {
    case QUICK_MATCH:
    case DAILY_CHALLENGE:
    case MAP: scene::instantiate("SubMenus/QuickMatchEndMenuManager"); break;
    case SUDDEN_DEATH: scene::instantiate("SubMenus/KOMatchEndMenuManager"); break;
    case WORLDCUP: scene::instantiate("SubMenus/WCMatchEndMenuManager"); break;
    case LEAGUE: scene::instantiate("SubMenus/MatchEndMenu_Leaguae"); break;
    case TUTORIAL: loadOn(MenuState::MAIN_MENU); break;
  }
}

void MenuManager::onStart() {
  GameConstants::loadMySelectedTeam();
  if (state == MenuState::MAP_MENU) {
    ControllerScript::LoadLevelMenuScene();
  } else if (const std::string_view screen = screenOf(state); !screen.empty()) {
    scene::instantiate(screen);
  } else {
    openFallback();
  }
}

void MenuManager::openFallback() {
  if (GameConstants::getPlayerName().empty() && GameConstants::getPlayerAge().empty()) {
    replaceWith("Menus/PlayerProfileMenu");
  } else {
    scene::instantiate(ControllerScript::isPlayingFirstTime() ? "Menus/MainMenu" : "Menus/PlayerCustomizationMenu");
  }
}

}  // namespace dunmarra
