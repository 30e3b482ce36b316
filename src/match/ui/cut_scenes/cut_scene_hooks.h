#pragma once

#include <vector>

#include "match/play/director/core_game.h"

namespace dunmarra {

/// Leads from the fly-through to the match.
class mycutscene : public Component {
 public:
  void continuetogame();
};

/// Keeps the HUD and the players out of the match's opening cut-scene, and hands over to the director at its end.
class CutSceneButton : public Component {
 public:
  void disableMe();

  void onStart() override;

 private:
  Handle<CoreGame> coreGame_;
  /// What it has hidden.
  std::vector<Handle<Object>> objects_;
};

/// Has all its children do the same one of three dances.
class DancingGirlsManager : public Component {
 public:
  void onCreate() override;
};

}  // namespace dunmarra
