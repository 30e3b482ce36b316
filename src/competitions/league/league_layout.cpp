/*
 * Builds the league's screens as widget trees and ties them to the components that run them. A
 * builder adds the component to the root first, because the button handlers are bound to it, and
 * then stores in its handles the widgets it has to fill. What depends on the state of the league
 * stays blank until the menu's onStart.
 */
#include "competitions/league/league_endings.h"
#include "competitions/league/league_menu.h"
#include "competitions/shared/widgets.h"

namespace dunmarra {
namespace {

using namespace theme;

void addSeason(ui::Widget& parent, LeaguaeLevelsMenuManager& menu) {
  auto& card =
      banner(parent, Hue::Blue, {.width = 470, .height = kBoardSize.y, .gap = 12, .padding = {kSpaceL, kSpaceM}});
  ui::add<ui::Sprite>(card, "tile_league", ui::Layout{.width = kFill, .height = 140});
  prizeTag(card, GameConstants::coinsToWinLeaguae);

  auto& next =
      well(card, {.width = kFill, .height = kFill, .gap = kSpaceXS, .padding = kSpaceS, .justify = Align::Center});
  next.style.fill = kNight.withAlpha(0.3F);
  text(next, "Next match", tinted(kCaption, kPale), {.width = kFill});
  menu.nextMatch = fixtureView(next, 128);

  const Bar progress = bannerBar(card, "Matches played");
  menu.matchTitleLabel = progress.value;
  menu.progressBar = progress.slider;
}

}  // namespace

void buildLeagueMenu(Object& root) {
  auto& menu = root.add<LeaguaeLevelsMenuManager>();
  const Page screen = page(root, {.title = "League", .back = HANDLER(menu, backButtonClicked)});

  auto& content = ui::row(screen.body, {.width = kBoardSize.x, .gap = kSpaceM});
  // The league keeps its rows from the fewest points to the most, so they are laid out upwards to
  // bring the leader, the last row of the list, to the top.
  menu.leaguaeTeamsRankingArray = standingsTable(
      panel(content, {.width = kFill, .height = kBoardSize.y, .padding = {kSpaceM, 12}}),
      {.rows = GameConstants::kLeagueTeams, .rowHeight = 42, .leadingPlaces = 1, .order = RowOrder::Upwards});
  addSeason(content, menu);
  mainButton(screen.footer, "Next match", HANDLER(menu, nextButtonClicked), {.icon = "play"});
}

void buildLeagueMatchEnd(Object& root) {
  auto& menu = root.add<LeaguaeMatchEndMenuManager>();
  buildCompetitionMatchEnd(menu, {GameConstants::coinsToRestartKnockoutMatch, HANDLER(menu, restartButtonClicked)});
}

void buildLeagueFinalDialog(Object& root) {
  buildFinalDialog(root.add<leaguageFinalDialogueListener>(), "League", "tile_league");
}

}  // namespace dunmarra
