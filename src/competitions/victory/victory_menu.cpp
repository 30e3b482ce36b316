/*
 * Opens the final dialog that fits `MenuManager::state`, which therefore has to name the finished
 * competition before `onStart` runs; the handle kept here is what `dialogOpen` tests.
 */
#include "competitions/victory/victory_menu.h"

#include "frontend/menu_manager.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"
#include "state/names.h"

namespace dunmarra {
namespace {

std::string_view finalDialogOf(MenuState state) {
  switch (state) {
    case MenuState::WORLDCUP_MENU: return templates::kWcFinalDialog;
    case MenuState::SUDDEN_DEATH_MENU: return templates::kKoFinalDialog;
    default: return templates::kLeaguaeFinalDialog;
  }
}

}  // namespace

void PlayerCelebrationMenuListener::onStart() {
  dialog_ = scene::instantiate(finalDialogOf(MenuManager::state));
}

void PlayerCelebrationMenuListener::backButtonClicked() {
  ControllerScript::LoadMainMenuScene();
}

}  // namespace dunmarra
