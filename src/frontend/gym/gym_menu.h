#pragma once

#include "frontend/player/step_gauge.h"

namespace dunmarra {

/// Sells the own player's four attributes. The gym and the efficiency panel are both made of it.
class AttributeShop : public Component {
 public:
  void onStart() override;

  void increaseStaminaButton();
  void increaseDefenceButton();
  void increaseStrengthButton();
  void increaseKickButton();
  void BackButtonClicked();

  /// Shows the balance wherever this screen has it.
  virtual void updateCoins() = 0;

  StepGauge stamina;
  StepGauge defence;
  StepGauge strength{.secondBounceDelay = 0.3F};
  StepGauge kick;

 private:
  void sell(StepGauge& gauge, float& points, void (*store)());
};

class PlayerGymMenuScript : public AttributeShop {
 public:
  void onStart() override;
  void updateCoins() override;

  Handle<ui::Label> playerName;
  /// Its parent holds its caption too.
  Handle<ui::Label> playerAge;
  Handle<ui::Sprite> playerNationality;
};

/// The shop's four rows, for a column.
void addAttributeRows(ui::Widget& column, AttributeShop& shop);
void buildGymMenu(Object& root);

}  // namespace dunmarra
