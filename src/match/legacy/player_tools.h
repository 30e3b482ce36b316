#pragma once

#include "match/play/actors/player.h"

namespace dunmarra {

/// Aids for tuning the player on the same object. No scene of the game has them.
class PlayerTools : public Component {
 public:
  /// Stops a moving player, and sets him back so that nothing solid is nearer than `length` ahead of him.
  void CheckRayCollision(float length);
  /// Starts play without a kick-off.
  void resetPlayerPos();

  /// Buttons that change all his speeds.
  void speedvarybuttons();
  void onOverlay() override { speedvarybuttons(); }
};

}  // namespace dunmarra
