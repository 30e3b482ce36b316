#pragma once

#include "platform/ui/label.h"

namespace dunmarra {

/// Starts what is chosen on the career map: a level, or the world cup that is free from level 8 on.
class BridgeMapListener : public Component {
 public:
  void onStart() override;

  void OnLevelReached(int level);
  void worldCupButtonClicked();
  void Back();

  Handle<ui::Label> wclabel;
  /// Shows while the world cup is out of reach.
  Handle<Object> worldCupLock;
};

/// Writes the highest open level into the label on its object. No level opens while the map is shown.
class CurrentLevelManager : public Component {
 public:
  void onCreate() override;
};

void buildMapScene();

}  // namespace dunmarra
