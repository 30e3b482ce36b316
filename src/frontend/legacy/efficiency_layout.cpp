/*
 * Builds the efficiency panel, which pairs the gym's attribute rows with a card for the balance,
 * because this shop shows its coins itself.
 */
#include "art/theme/theme.h"
#include "frontend/legacy/efficiency_menu.h"

namespace dunmarra {

using namespace theme;

void buildEfficiencyMenu(Object& root) {
  root.setTag("PlayerGymDialog");
  auto& menu = root.add<PlayerEfficiencyMenuListener>();
  const Page screen = page(root, {.title = "Efficiency", .back = HANDLER(menu, BackButtonClicked)});
  const Card balance = card(screen.body, {.icon = "tile_gym", .title = "Your coins", .width = 340, .iconSize = 260});
  // Has to be set before the menu starts, when `updateCoins` writes through it; the 0 is replaced
  // then.
  menu.totalCoins = coinAmount(balance.body, 0, 48);
  addAttributeRows(ui::column(screen.body, {.width = 740, .gap = kSpaceM}), menu);
}

}  // namespace dunmarra
