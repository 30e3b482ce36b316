#pragma once

#include "frontend/gym/gym_menu.h"
#include "state/game_constants.h"

namespace dunmarra {

/// The gym's twin, on a panel tagged "PlayerGymDialog" that shows the balance itself.
class PlayerEfficiencyMenuListener : public AttributeShop {
 public:
  void updateCoins() override { totalCoins->setNumber(GameConstants::getCoins()); }

  Handle<ui::Label> totalCoins;
};

void buildEfficiencyMenu(Object& root);

}  // namespace dunmarra
