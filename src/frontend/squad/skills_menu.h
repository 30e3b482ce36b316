#pragma once

#include "frontend/squad/line_up_menu.h"

namespace dunmarra {

/// The line-up screen's panel for one substitute: bring him on, improve him, or unlock him.
class PlayerSkillsManager : public Component {
 public:
  struct SkillBar {
    Handle<ui::Slider> bar;
    Handle<ui::Label> points;
  };

  /// Shows the substitute who was chosen in the list.
  void SetupValues();

  void substitutePlayer();
  void unlockPlayerNow();
  void upgradePack();

  /// The player's card.
  SquadRow subPlayers;
  SkillBar agression;
  SkillBar dribling;
  SkillBar physical;
  SkillBar ballControl;
  /// Names the starter whom he would replace.
  Handle<ui::Label> replaces;
  Handle<Object> lockButton;
  Handle<ui::Label> price;
  /// Makes the swap.
  Handle<Object> buyButton;
  Handle<Object> upgradeButton;
  /// Points a weak player to the skill pack.
  Handle<Object> pointer;

 private:
  PlayerLineUpManager& lineUp() const { return *object().get<PlayerLineUpManager>(); }
  Routine callMainLineUp();
  Routine upgradedPlayerValues();
  void showAlertBox();

  /// From a swap until the starters are shown again. A second tap meanwhile would undo the swap that is then
  /// reported as made.
  bool swapping_ = false;
};

}  // namespace dunmarra
