#pragma once

#include "match/ui/graphics/scoreboard.h"

namespace dunmarra {

/// Freezes the match for as long as it is open.
class PauseMenuListener : public Component {
 public:
  void ResumeButtonClicked();
  void RestartButtonClicked();
  void EndMatchButtonClicked() { QuitMatchConfirm(); }
  /// The same, as the answer to an alert.
  void AlertDialogConfirmButtonClicked();
  void MoreGamesButtonCLicked();
  void WatchVideo();

  void onStart() override;

  // Set by the layout
  Handle<Scoreboard> score;

 private:
  /// Gives the match up, whatever the score.
  void QuitMatchConfirm();

  Handle<Object> hud_;
};

void buildPauseMenu(Object& root);

}  // namespace dunmarra
