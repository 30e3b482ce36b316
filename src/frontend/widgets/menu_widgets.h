#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/ui/pictures.h"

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

/// Slides a material's texture sideways, by `speed` texture widths a second.
class Scroll : public Component {
 public:
  void onFrame() override;

  MaterialRef _mat;
  /// The offset now.
  float scroll = 0;
  float speed = 0;
};

/// Fills its `child`, in green, as far as its `parent` is filled, whichever ways the two fill.
class CircularProgressBar : public Component {
 public:
  void onStart() override;
  void onFrame() override;

  Handle<ui::Sprite> child;
  Handle<ui::Sprite> parent;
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

/// A board to wait by: grass that runs past, and a bar with a dial that shows what it holds.
void buildWaitingBoard(Object& root);

}  // namespace dunmarra
