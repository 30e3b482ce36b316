/*
 * Steps through the numbered textures of gloves and body, starting from the stored numbers, and
 * leads on to the screen that suits the game mode.
 */
#include "frontend/legacy/looks/gloves_and_body_menu.h"

#include <fmt/core.h>

#include "platform/scene/scene.h"
#include "state/game_constants.h"
#include "state/names.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {

void CustomizePlayerMenuListener::Choice::select(int wanted) {
  // With five textures, 6 becomes 1 and 0 becomes 5. A stored number outside the range is brought
  // into it in the same way.
  number = wanted > kCount ? 1 : wanted;
  if (number < 1) number = kCount;
  material->texture = textures::get(fmt::format("{}{}", pathPrefix, number));
  label->setText(fmt::format("{} / {}", number, kCount));
}

void CustomizePlayerMenuListener::onStart() {
  gloves.select(GameConstants::getSelectedGloves());
  body.select(GameConstants::getSelectedBody());
  SoundEffectManager::instance().playMenuBackgroundSound();
}

void CustomizePlayerMenuListener::backButtonClicked() {
  GameConstants::setSelectedBody(body.number);
  GameConstants::setSelectedGloves(gloves.number);
  replaceWith(templates::kTeamSelectMenu);
}

void CustomizePlayerMenuListener::nextButtonClicked() {
  using enum GameConstants::GameMode;
  // In any other mode nothing is opened, and the screen just closes.
  if (GameConstants::mode == QUICK_MATCH) scene::instantiate(templates::kVersusMenu);
  if (GameConstants::mode == SUDDEN_DEATH) scene::instantiate(templates::kSuddenDeathTournament);
  closeScreen();
}

}  // namespace dunmarra
