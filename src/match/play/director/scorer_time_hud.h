#pragma once

#include "match/play/director/core_game.h"

namespace dunmarra {

/// The match clock, which runs only while the ball is in play. It publishes the minute in `CoreGame::gameTime`.
class ScorerTimeHUD : public Component {
 public:
  static constexpr float kUnitsPerMinute = 120;

  void onStart() override;
  void onFrame() override;

  /// In clock units. A float would gain or lose seconds over a long match.
  double timeMatch = 0;
  /// Shows "07:30". The clock runs on without it, and while it is hidden.
  Handle<ui::Label> label;

 private:
  Handle<CoreGame> inGame_;
  int timeFactor_ = 1;
};

}  // namespace dunmarra
