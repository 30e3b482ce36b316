#pragma once

#include "match/play/director/core_game.h"
#include "match/ui/graphics/scoreboard.h"

namespace dunmarra {

/// Both teams' figures, at half time and after the final whistle.
class RoundUpMenuListener : public Component {
 public:
  /// Starts the second half, or goes on to the line-up and the manager's advice.
  void continueButtonClicked();

  void onStart() override;

  // Set by the layout
  Handle<ui::Label> currentRoundLabel;
  Handle<ui::Label> status;
  Handle<Scoreboard> score;
  Handle<theme::Comparison> goals;
  Handle<theme::Comparison> attacks;
  Handle<theme::Comparison> passes;
  Handle<theme::Comparison> deaths;

 private:
  void showFigures();
  void announceInjuries();
  void startSecondHalf();

  Handle<CoreGame> coreGame_;
  Handle<Object> hud_;
  bool isHalfTime_ = false;
};

void buildRoundUpMenu(Object& root);

}  // namespace dunmarra
