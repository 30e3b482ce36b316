/*
 * Lays out the statistics screen: the player's view, and beside it a column with four figures
 * above the progress panel. The builders create the labels without figures and store them in the
 * handles of two components, which write the values later. The menu component drives the cards and
 * the bar, while the stars line has a component of its own.
 */
#include "art/theme/theme.h"
#include "frontend/achievements/statistics_menu.h"
#include "frontend/player/player_view.h"

namespace dunmarra {
namespace {

using namespace theme;

/// A bright card with a picture, a large figure and its caption. Returns the figure.
ui::Label& addFigure(ui::Widget& parent, std::string_view picture, std::string_view caption, Hue hue) {
  // Picture and plate share a column: the plate keeps its 132 in height and the picture takes what
  // is left.
  auto& face = box(parent, hueBox(hue), {.width = kFill, .height = kFill, .flow = ui::Flow::Column, .padding = 6});
  decoration(face, "sheen", kWhite);
  ui::add<ui::Sprite>(face, picture, ui::Layout{.width = kFill, .height = kFill});
  auto& plate =
      box(face, {.fill = kNight.withAlpha(0.5F), .radius = kRadius - 5},
          {.width = kFill, .height = 132, .flow = ui::Flow::Column, .padding = kSpaceS, .justify = Align::Center});
  auto& figure = text(plate, "", sized(kFigure, 56), {.width = kFill});
  paragraph(plate, caption, tinted(kCaption, kPale));
  return figure;
}

void addFigures(ui::Widget& parent, PlayerAchievementsMenu& menu) {
  // All four cards have a filling width, so they share the row between them.
  auto& row = ui::row(parent, {.width = kFill, .height = 300, .gap = 12});
  menu.totalMatchesPlayedLabel = addFigure(row, "tile_quick_match", "Matches played", Hue::Green);
  menu.totalMatchesWonLabel = addFigure(row, "trophy", "Matches won", Hue::Purple);
  menu.winRateLabel = addFigure(row, "tile_league", "Win rate", Hue::Blue);
  menu.challengesLabel = addFigure(row, "tile_daily_challenge", "Challenges won", Hue::Orange);
}

void addStars(ui::Widget& parent, PlayerAchievementsMenu& menu) {
  auto& line = well(parent, {.width = kFill, .flow = ui::Flow::Row, .padding = {kSpaceM, 12}});
  // `onCreate` of this component writes to both the sprite and the label, so neither handle may be
  // left unset here. It reads its counters through `ControllerScript`, the cards above through
  // `GameConstants`.
  auto& rating = line.object().add<PlayerProgressSubmenuManager>();
  rating.starsSprite = ui::add<ui::Sprite>(line, "0_star", ui::Layout{.height = 72});
  text(line, "Outright wins", aligned(sized(kCaption, 24), Align::End), {.width = kFill});
  rating.winPercentageLabel = text(line, "", tinted(sized(kFigure, 40), kGold));
  iconButton(line, "help", HANDLER(menu, progressBarHelpButton));
}

void addProgress(ui::Widget& parent, PlayerAchievementsMenu& menu) {
  auto& surface = titledPanel(parent, "Progress tracker", {.width = kFill, .padding = kSpaceL});
  auto& line = ui::row(surface, {.width = kFill, .gap = kSpaceM});
  menu.progressSlider = meter(line, kLime, {.width = kFill, .height = 28});
  // The fixed width keeps the bar's length steady while the text grows from "0%" to as much as
  // "100%".
  menu.percentageSliderLabel = text(line, "", aligned(tinted(sized(kFigure, 40), kLime), Align::End), {.width = 96});
  addStars(surface, menu);
}

}  // namespace

void buildStatisticsMenu(Object& root) {
  auto& menu = root.add<PlayerAchievementsMenu>();
  // Played by the menu for each step of the bar, so it is needed even though nothing on the screen
  // shows it.
  menu.progressIncreaseSound = root.add<AudioSource>("progressIncreaseSound");
  const Page screen = page(root, {.title = "Statistics", .back = HANDLER(menu, backButtonClicked)});

  ownPlayerView(screen.body, {.width = 340, .height = 590});
  // The record takes the width left beside the player's view, but no more than 1000.
  auto& record = ui::column(screen.body, {.width = kFill, .gap = kSpaceM, .maxWidth = 1000});
  addFigures(record, menu);
  addProgress(record, menu);
}

}  // namespace dunmarra
