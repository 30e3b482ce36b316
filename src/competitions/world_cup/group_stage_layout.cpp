/*
 * Lays out the group stage: two tables side by side, a progress strip below them and the footer
 * buttons. `buildGroupStage` adds the `wcGroupStage` component first and stores handles to the
 * widgets in it as they are made. The texts left empty here are filled by its `onStart`, so the
 * handles have to be set before that runs.
 */
#include "competitions/shared/widgets.h"
#include "competitions/world_cup/cup_rules.h"
#include "competitions/world_cup/group_stage_menu.h"
#include "frontend/main_menu/main_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

StandingsTable& addGroup(ui::Widget& parent, std::string_view title) {
  return standingsTable(titledPanel(parent, title, {.width = kFill, .gap = kSpaceXS}),
                        {.rows = cup::kGroupSize, .rowHeight = 56, .leadingPlaces = cup::kQualifyingPlaces});
}

void addProgress(ui::Widget& parent, wcGroupStage& menu) {
  auto& strip = banner(parent, Hue::Purple,
                       {.width = kFill, .height = 156, .flow = ui::Flow::Row, .gap = kSpaceL, .padding = {kSpaceL, 0}});
  ui::add<ui::Sprite>(strip, "tile_world_cup", ui::Layout{.width = 190, .height = 148});

  auto& column = ui::column(strip, {.width = kFill, .gap = 12});
  auto& line = ui::row(column, {.width = kFill, .gap = kSpaceM});
  menu.matchTitleLabel = text(line, "", aligned(kTitle, Align::Start), {.width = kFill});
  prizeTag(line, GameConstants::coinsToWinCup);
  // The caption is fixed text, so a change of `kQualifyingPlaces` has to be made here too.
  const Bar progress = bannerBar(column, "The top two of each group go through");
  menu.matchProgressBar = progress.slider;
  menu.progressPercentage = progress.value;

  // Both widgets share this space. `showWhatComesNext` keeps one of them active: the fixture
  // during the group matches, the outcome after them.
  auto& next = ui::group(strip, {.width = 380, .height = kFill});
  menu.nextMatch = fixtureView(next, 98);
  menu.outcomeLabel = paragraph(next, "", tinted(sized(kHero, 52), kGold));
}

}  // namespace

void buildGroupStage(Object& root) {
  auto& menu = root.add<wcGroupStage>();
  root.add<BackKeyQuits>();
  const Page screen = page(root, {.title = "World cup", .back = HANDLER(menu, backButtonClicked)});

  auto& content = ui::column(screen.body, {.width = kBoardSize.x, .gap = kSpaceM});
  auto& groups = ui::row(content, {.width = kFill, .gap = kSpaceM});
  menu.wcGroupA = addGroup(groups, "Group A");
  menu.wcGroupB = addGroup(groups, "Group B");
  addProgress(content, menu);

  // The label is kept because the first tap turns it into "Tap Again".
  menu.resetCounter =
      secondaryButton(screen.footer, "Reset All", HANDLER(menu, resetWorldCup), {.icon = "restart"}).label;
  ui::spacer(screen.footer);
  menu.nextLabel = mainButton(screen.footer, "", HANDLER(menu, nextButtonClicked), {.icon = "play"}).label;
}

}  // namespace dunmarra
