#pragma once

#include "platform/scene/scene.h"
#include "state/controller_script.h"

namespace dunmarra {

/// Opens the first screen of the team-selection scene.
class MySceneManager : public Component {
 public:
  void onCreate() override {
    if (scene::name() != "TeamSelectionScene") return;
    scene::instantiate(ControllerScript::isTorunament ? "Menus/TournamentMenu" : "Menus/TeamSelectMenu");
  }
};

}  // namespace dunmarra
