/*
 * Steps through three formations and slides the four moving markers to their places. The buttons
 * go through step, which changes the index, and ChangeState, which shows it as a name and as
 * positions.
 */
#include "frontend/legacy/match_setup/formation_menu.h"

#include "platform/scene/tween.h"
#include "state/controller_script.h"

namespace dunmarra {
namespace {

struct Formation {
  std::string_view name;
  // In the space of the layout's markers; place i belongs to movingPlayer[i].
  std::array<Vec2, PlayerConfigurationManager::kMovingPlayers> places;
};

/// In the order of `player_config`.
const std::array<Formation, 3> kFormations{{
    {"3-4-3", {{{210, -146}, {373, -146}, {373, -88.2F}, {213, -88.2F}}}},
    {"4-1-5", {{{286, -117}, {350, -200}, {252, -22}, {185, -33}}}},
    {"4-3-3", {{{210, -146}, {350, -200}, {373, -88.2F}, {213, -88.2F}}}},
}};

}  // namespace

void PlayerConfigurationManager::onStart() {
  // The choice is static and outlives the screen, so every opening sets it back to the first
  // formation.
  configState = player_config::C3_4_3;
  ChangeState();
}

void PlayerConfigurationManager::startMatchButtonClicked() {
  ControllerScript::LoadGamePlayScene();
  closeScreen();
}

void PlayerConfigurationManager::step(int direction) {
  const int count = static_cast<int>(kFormations.size());
  // Adding count keeps the remainder from going negative: from 0, a step of -1 gives (0 - 1 + 3) %
  // 3 = 2, the last formation.
  configState = static_cast<player_config>((static_cast<int>(configState) + direction + count) % count);
  ChangeState();
}

void PlayerConfigurationManager::ChangeState() {
  const Formation& formation = kFormations[static_cast<size_t>(configState)];
  state->setText(formation.name);
  for (size_t i = 0; i < kMovingPlayers; ++i) {
    tween::moveLocalTo(*movingPlayer[i], Vec3(formation.places[i], 0),
                       {.seconds = 1, .ease = tween::Ease::OutBounce, .ignoreTimeScale = true});
  }
}

}  // namespace dunmarra
