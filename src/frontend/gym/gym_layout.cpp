/*
 * Builds the gym page, with the own player above a name plate on one side and the four attributes
 * for sale on the other. Texts are created empty and their handles are given to the script, which
 * fills them when it starts. The attribute rows know just the shop's base class, so the efficiency
 * panel uses them too.
 */
#include "art/theme/theme.h"
#include "frontend/gym/gym_menu.h"
#include "frontend/player/player_view.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kRowHeight = 126;

void addNamePlate(ui::Widget& parent, PlayerGymMenuScript& gym) {
  auto& plate = panel(parent, {.height = 76, .flow = ui::Flow::Row, .padding = {kSpaceM, 0, kSpaceL, 0}});
  gym.playerNationality = icon(plate, "", 60);
  gym.playerName = text(plate, "", sized(kFigure, 36));
  // Caption and number share a row of their own, because the script hides the number's parent when
  // the age is empty.
  auto& age = ui::row(plate, {.gap = kSpaceS, .padding = {kSpaceS, 0, 0, 0}});
  text(age, "Age", kCaption);
  gym.playerAge = text(age, "", sized(kFigure, 36), {.maxWidth = 100});
}

}  // namespace

void addAttributeRows(ui::Widget& column, AttributeShop& shop) {
  // Each row is tied to a gauge that lives in the shop, so the shop must outlast the column.
  addStepGauge(column, shop.stamina, {"sprint", "Stamina", kLime, kRowHeight}, HANDLER(shop, increaseStaminaButton));
  addStepGauge(column, shop.defence, {"shield", "Defence", kSky, kRowHeight}, HANDLER(shop, increaseDefenceButton));
  addStepGauge(column, shop.strength, {"strength", "Strength", kRed, kRowHeight},
               HANDLER(shop, increaseStrengthButton));
  addStepGauge(column, shop.kick, {"kick", "Kick", kGold, kRowHeight}, HANDLER(shop, increaseKickButton));
}

void buildGymMenu(Object& root) {
  // Added first, since the back button, the name plate and the rows all bind to it.
  auto& gym = root.add<PlayerGymMenuScript>();
  const Page screen = page(root, {.title = "Gym", .back = HANDLER(gym, BackButtonClicked)});
  auto& player = ui::column(screen.body, {.width = kFill, .height = kFill, .maxWidth = 620});
  ownPlayerView(player, {.width = kFill, .height = kFill});
  addNamePlate(player, gym);
  addAttributeRows(ui::column(screen.body, {.width = 740, .gap = kSpaceM}), gym);
}

}  // namespace dunmarra
