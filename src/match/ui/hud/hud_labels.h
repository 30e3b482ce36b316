#pragma once

#include "match/play/director/core_game.h"

namespace dunmarra {

/// Keeps the score in the label on its object.
class ScoreHUD : public Component {
 public:
  void onStart() override;
  void onLateFrame() override;

 private:
  Handle<CoreGame> inGame_;
  Handle<ui::Label> label_;
};

/// By the name of its object: writes a team into the label of "Team1Name" or "Team2Name", or makes "PauseButton"
/// open the pause screen.
class HudScript : public Component {
 public:
  void onStart() override;
  void onTap() override;
};

}  // namespace dunmarra
