/*
 * Builds the screen for choosing gloves and skin and wires it to its menu component. The materials
 * worn by the figure and the labels between the arrows are handed to the menu's two choices. Both
 * must be set before the menu's onStart, since select writes through them.
 */
#include "art/theme/theme.h"
#include "frontend/legacy/looks/gloves_and_body_menu.h"
#include "frontend/player/player_view.h"
#include "platform/render/mesh_renderer.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

using namespace theme;
using Menu = CustomizePlayerMenuListener;

void addPlayer(ui::Widget& parent, Menu& menu) {
  const art::Kit kit = art::makeKit(GameConstants::loadPlayerShirt(), 1, GameConstants::loadPlayerShoes());
  menu.body.material = kit.skin;
  menu.gloves.material = art::figureMaterial(nullptr);
  PlayerView& view = playerView(parent, {.width = 440, .height = kFill});
  view.show({.kit = kit}, 14);
  // The figure's hands must wear the same material that the choice holds, or stepping through the
  // gloves would change nothing on screen.
  view.spot().get<SkinnedMeshRenderer>()->materials[art::kHandSlot] = menu.gloves.material;
}

ui::Label& addChoice(ui::Widget& parent, std::string_view iconName, std::string_view caption, ui::Handler previous,
                     ui::Handler next) {
  auto& row = settingRow(parent, iconName, caption);
  row.layout.height = 130;
  // The text starts empty, and select fills it in through the returned label, for example with "2
  // / 5".
  return text(picker(row, std::move(previous), std::move(next), 130).content, "", tinted(sized(kFigure, 44), kLime));
}

}  // namespace

void buildGlovesAndBodyMenu(Object& root) {
  auto& menu = root.add<Menu>();
  const Page screen = page(root, {.title = "Edit player", .back = HANDLER(menu, backButtonClicked)});
  addPlayer(screen.body, menu);
  auto& form = panel(screen.body, {.width = 620});
  menu.gloves.label =
      addChoice(form, "shield", "Gloves", HANDLER(menu, backGlovesArrowClicked), HANDLER(menu, nextGlovesArrowClicked));
  menu.body.label =
      addChoice(form, "skin", "Skin", HANDLER(menu, backBodyArrowClicked), HANDLER(menu, nextBodyArrowClicked));
  secondaryButton(screen.footer, "Main menu", HANDLER(menu, customizePlayerButtonClicked), {.icon = "home"});
  mainButton(screen.footer, "Next", HANDLER(menu, nextButtonClicked));
}

}  // namespace dunmarra
