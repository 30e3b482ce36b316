/*
 * Decides which screen the menu scene shows and moves between scenes and screens. The wanted
 * screen is kept in a static state, which outlives a scene change: loadOn writes it and loads the
 * scene, and the new scene's component reads it in onStart. A state without a screen of its own
 * ends in openFallback. The remaining methods open screens directly by their template.
 */
#include "frontend/menu_manager.h"

#include "platform/scene/scene.h"
#include "platform/ui/widget.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

/// Empty for a state that has no screen of its own.
std::string_view screenOf(MenuState state) {
  switch (state) {
    case MenuState::MAIN_MENU:  // Until the first main-menu visit, which marks the first play, this is the team
                                // building.
      return ControllerScript::isPlayingFirstTime() ? templates::kMainMenu : templates::kBuildTeamMenu;
    case MenuState::LANGUAGE_MENU: return templates::kLanguageSettings;
    case MenuState::PLAYER_CUSTOM_MENU: return templates::kPlayerCustomizationMenu;
    case MenuState::PLAYER_GYM_MENU: return templates::kPlayerGymMenu;
    case MenuState::PLAYER_POSTCUSTOM_MENU: return templates::kPostCustomizationMenu;
    case MenuState::LEAGUAE_MENU: return templates::kLeaguaeLevelsMenu;
    case MenuState::SUDDEN_DEATH_MENU: return templates::kSuddenDeathTournament;
    case MenuState::VERSUS_MENU: return templates::kVersusMenu3d;
    case MenuState::WORLDCUP_MENU:
      // Zero stands for a cup still in its groups. Any other value resumes at the knock-outs.
      return GameConstants::wcknockoutMatch == 0 ? templates::kWcGroupStage : templates::kWcKnockOuts;
    case MenuState::WCKNOCKOUTS: return templates::kWcKnockOuts;
    case MenuState::CAREER_MENU: return templates::kMAINMenu;
    // The empty view is a signal to onStart. A new state lands here, and so in the fallback, until
    // it is given a case above.
    default: return {};
  }
}

}  // namespace

void MenuManager::loadOn(MenuState screen) {
  // Has to be written before the load, since the new scene picks its screen from it.
  state = screen;
  ControllerScript::LoadMainMenuScene();
}

void MenuManager::loadMap() {
  state = MenuState::MAP_MENU;
  ControllerScript::LoadLevelMenuScene();
}

void MenuManager::openAlone(std::string_view templatePath) {
  for (const auto& layer : scene::findAll<ui::Layer>()) {
    // Destroys the whole screen by its root and not just the layer. Layers of another depth stay.
    if (layer->depth() == ui::Depth::Page) layer->object().root().destroy();
  }
  scene::instantiate(templatePath);
}

void MenuManager::openOver(std::string_view templatePath) {
  if (!scene::isOpen(templatePath)) scene::instantiate(templatePath);
}

void MenuManager::openMatchEnd() {
  using enum GameConstants::GameMode;
  // Goes by the coarse mode, so modes that share one also share an end screen.
  switch (GameConstants::mode) {
    case QUICK_MATCH:
    case DAILY_CHALLENGE:
    case MAP: scene::instantiate(templates::kQuickMatchEndMenuManager); break;
    case SUDDEN_DEATH: scene::instantiate(templates::kKOMatchEndMenuManager); break;
    case WORLDCUP: scene::instantiate(templates::kWCMatchEndMenuManager); break;
    case LEAGUE: scene::instantiate(templates::kMatchEndMenuLeaguae); break;
    case TUTORIAL: loadOn(MenuState::MAIN_MENU); break;
  }
}

void MenuManager::onStart() {
  // Comes before any screen is opened, because screens read the team from static state.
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
  // Both must be empty. A player who has given just a name or just an age is not asked for the
  // profile again.
  if (GameConstants::getPlayerName().empty() && GameConstants::getPlayerAge().empty()) {
    replaceWith(templates::kPlayerProfileMenu);
  } else {
    scene::instantiate(ControllerScript::isPlayingFirstTime() ? templates::kMainMenu
                                                              : templates::kPlayerCustomizationMenu);
  }
}

}  // namespace dunmarra
