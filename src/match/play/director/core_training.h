#pragma once

#include <sigc++/signal.h>

#include "match/play/director/director.h"
#include "state/game_mode_manager.h"

namespace dunmarra {

/// Runs the training: no opponents, no clock and no set pieces, so it is in PLAYING throughout.
class CoreTraining : public Director {
 public:
  void onCreate() override {
    GameModeManager::setFineModeOnly(GameModeManager::GameMode::TRAINING);
    Director::onCreate();
  }

  /// The ball has crossed a goal line, inside the posts or not.
  sigc::signal<void()> goalLineCrossed;
};

}  // namespace dunmarra
