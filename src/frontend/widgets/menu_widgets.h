#pragma once

#include "platform/scene/component.h"

// Small behaviours that a layout adds to the object of a single widget.
namespace dunmarra {

/// Counts the label on its object up from 0, by one a frame.
class NGUICountingLabelScript : public Component {
 public:
  void onStart() override;
  void onFrame() override;

  /// Set it before the first frame.
  int endingValue = 0;
  /// Ends the count with a bounce.
  bool endingAnimation = false;

 private:
  void show();

  int index_ = 0;
};

/// Plays the menus' event sound whenever its object appears.
class PlayEventButtonSound : public Component {
 public:
  void onEnable() override;
};

/// The button that leads from a match that was not won to the player's upgrades. It hides itself after a win.
class UpgradeButtonScript : public Component {
 public:
  void onStart() override;
  void openSkillMenu();
};

}  // namespace dunmarra
