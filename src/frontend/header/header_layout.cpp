/*
 * Builds the bar at the top right of the menus: a video shortcut, the balance, the own team and a
 * row of navigation buttons. The listener sits on the tagged root and receives handles to the
 * parts that it later fills, disables or hides. The texts stay empty until it first refreshes.
 */
#include "art/theme/theme.h"
#include "frontend/header/header_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

ui::Panel& chip(ui::Widget& bar, float width) {
  // Lighter than a panel, to stand out from the shade at the top of a page.
  BoxStyle style = rounded(kPanelBox, 16);
  style.fill = rgb(0x23447F);
  style.fillEnd = kNavyLight;
  style.border = kWhite.withAlpha(0.28F);
  return box(bar, style,
             {.width = width, .height = kTouchSize, .flow = ui::Flow::Row, .gap = kSpaceS, .padding = {10, 0}});
}

void addTeamChip(ui::Widget& bar, HeaderMenuListener& header) {
  auto& team = chip(bar, 190);
  header.profileButton =
      team.object().add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(header, updateProfileButtonClicked)});
  header.flag = icon(team, "", 50);

  auto& lines = ui::column(team, {.width = kFill, .align = Align::Start});
  header.playerName = text(lines, "", kFigure);
  auto& level = ui::row(lines);
  text(level, "Level", sized(kCaption, 17));
  header.levelNumber = text(level, "", tinted(sized(kFigure, 17), kLime));
}

void addCoinsChip(ui::Widget& bar, HeaderMenuListener& header) {
  auto& coins = chip(bar, 210);
  coins.object().add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(header, addCoinsButtonClicked)});
  icon(coins, "coin", 40);
  header.coinsLabel = text(coins, "", tinted(sized(kFigure, 30), kGold), {.width = kFill});
  // Just a picture of a button: the tap belongs to the chip around it.
  icon(box(coins, {.fill = kLime, .radius = kSmallRadius}, {.width = 40, .height = 40}), "plus", 26, kNavy);
}

}  // namespace

void buildHeader(Object& root) {
  // Other screens reach the header by this tag, both to refresh the balance and to hide the bar,
  // so it must match the name they search for.
  root.setTag("Header");
  auto& header = root.add<HeaderMenuListener>();
  auto& layer = root.addChild("Bar").add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Header});
  auto& bar = ui::row(layer, {.anchor = Anchor::TopRight, .offset = {-kSpaceL, kSpaceM}, .gap = kSpaceS});

  iconButton(bar, "video", HANDLER(header, freeCoinsButtonClicked));
  addCoinsChip(bar, header);
  addTeamChip(bar, header);

  auto& navigation = ui::row(bar, {.gap = kSpaceS});
  // One handle for the three buttons below, so that the listener can hide them together outside
  // the main menu scene. The video button and the two chips stay outside this row and remain
  // visible.
  header.navigation = navigation.object();
  iconButton(navigation, "settings", HANDLER(header, settingsButtonClicked));
  iconButton(navigation, "gift", HANDLER(header, EarnCoinsMenu));
  // Needs a handle of its own, as it is switched every frame by the menu state, apart from the
  // row.
  header.homeButton = iconButton(navigation, "home", HANDLER(header, homeButtonClicked)).object;
}

}  // namespace dunmarra
