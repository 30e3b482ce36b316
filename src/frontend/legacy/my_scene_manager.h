#pragma once

#include "platform/scene/scene.h"
#include "state/controller_script.h"
#include "state/names.h"

namespace dunmarra {

/// Opens the first screen of the team-selection scene.
class MySceneManager : public Component {
 public:
  void onCreate() override {
    if (scene::name() != scenes::kTeamSelectionScene) return;
    scene::instantiate(ControllerScript::isTorunament ? templates::kTournamentMenu : templates::kTeamSelectMenu);
  }
};

}  // namespace dunmarra
