#pragma once

#include "match/ui/hud/hud_button_listener.h"

namespace dunmarra {

inline constexpr float kSmallHudButton = 68;

/// The controls that the match and the training share.
struct Controls {
  ui::Layer& layer;
  HudButtonListener& listener;
  /// Holds all that follows.
  ui::Widget& gameplay;
  ui::Widget& stick;
  /// Pass, kick, sprint and power.
  ui::Widget& actions;
  ui::Widget& pass;
  ui::Widget& kick;
  ui::Widget& sprint;
  /// A row at the top right, with the camera button in it.
  ui::Widget& corner;
  ui::Widget& camera;
};

/// On a new object tagged "HUD".
Controls buildControls(Director& director);

/// Adds score, clock, power gauge, pause and the goal banner, and hands the director and his clock the parts that
/// they work.
Controls buildMatchHud(CoreGame& game);

}  // namespace dunmarra
