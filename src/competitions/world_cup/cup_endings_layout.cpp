/*
 * Each builder puts its listener on the root and hands it, or handlers bound to it, to a shared
 * dialog builder, so the listener decides what the buttons do.
 */
#include "competitions/shared/widgets.h"
#include "competitions/world_cup/cup_endings.h"

namespace dunmarra {

void buildCupMatchEnd(Object& root) {
  auto& menu = root.add<wcEndMatchSummary>();
  buildCompetitionMatchEnd(menu, {GameConstants::coinsToRestartwcMatch, HANDLER(menu, restartButtonClicked)});
}

void buildCupLossMenu(Object& root) {
  auto& menu = root.add<wcLossMenuListener>();
  badNewsDialog(root, "Knocked out", HANDLER(menu, okButtonClicked), HANDLER(menu, closeButtonClicked))
      .setKey("badluck, you couldn't make it to the next round. reset world cup ?");
}

void buildCupFinalDialog(Object& root) {
  buildFinalDialog(root.add<wcFinalDialogue>(), "World cup", "tile_world_cup");
}

}  // namespace dunmarra
