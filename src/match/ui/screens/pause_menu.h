#pragma once

#include "match/ui/graphics/scoreboard.h"

namespace dunmarra {

/// Freezes the match for as long as it is open.
class PauseMenuListener : public Component {
 public:
  void ResumeButtonClicked();
  void RestartButtonClicked();
  /// Gives the match up, whatever the score.
  void EndMatchButtonClicked();
  void MoreGamesButtonCLicked();
  void WatchVideo();

  void onStart() override;

  // Set by the layout
  Handle<Scoreboard> score;

 private:
  Handle<Object> hud_;
};

void buildPauseMenu(Object& root);

}  // namespace dunmarra
