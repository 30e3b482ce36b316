/*
 * Builds the career hub as a row of three tiles, one for each paid competition. The constants give
 * each tile its look, fee and prize, `addCompetition` turns them into widgets, and the handles
 * that it returns go into the listener. The listener later fills in the progress and chooses
 * between fee and progress.
 */
#include "art/theme/theme.h"
#include "competitions/hub/career_menu.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

using namespace theme;

// The fee and the progress take the same room, so that the three tiles stay level.
constexpr float kStatusHeight = 64;

struct Offer {
  TileOptions look;
  int fee;
  int prize;
};

constexpr Offer kLadder{
    .look = {.title = "Knock-out", .picture = "tile_ladder", .hue = Hue::Red, .note = "Beat eight teams in a row"},
    .fee = GameConstants::suddenDeathTournamentEntryFees,
    .prize = GameConstants::coinsToWinSuddenDeathTournament};
constexpr Offer kWorldCup{.look = {.title = "World cup",
                                   .picture = "tile_world_cup",
                                   .hue = Hue::Purple,
                                   .note = "From the group to the final"},
                          .fee = GameConstants::wcTournamentEntryFees,
                          .prize = GameConstants::coinsToWinCup};
constexpr Offer kLeague{
    .look = {.title = "League", .picture = "tile_league", .hue = Hue::Blue, .note = "Top the table of ten"},
    .fee = GameConstants::leaguaeEntryFees,
    .prize = GameConstants::coinsToWinLeaguae};

// The caption fills the width that is left, which pushes the coins to the far end of the line.
ui::Widget& addAmount(ui::Widget& parent, std::string_view caption, int coins, float height) {
  auto& line = ui::row(parent, {.width = kFill, .height = height, .gap = kSpaceS, .padding = {kSpaceS, 0}});
  text(line, caption, aligned(tinted(sized(kCaption, 22), kPale), Align::Start), {.width = kFill});
  coinAmount(line, coins);
  return line;
}

// Takes the offer by value, because the title size is set on the copy and the offers themselves
// are constants.
CareerMenuListener::Entry addCompetition(ui::Widget& parent, Offer offer, ui::Handler enter) {
  offer.look.titleSize = 40;
  const Tile card = tile(parent, offer.look, {.tap = std::move(enter)});
  card.extra.layout.padding = {kSpaceS, kSpaceS};
  divider(card.extra);
  addAmount(card.extra, "Prize", offer.prize, 48);

  auto& status = box(card.extra, kWellBox, {.width = kFill, .height = kStatusHeight});
  // The fee and the progress lie in the same well. Both are built here, and `show` in the listener
  // leaves one of them active.
  const ui::Widget& fee = addAmount(status, "Entry fee", offer.fee, kFill);
  auto& underWay = ui::group(status, {.width = kFill, .padding = {12, 0}});
  const Bar progress = bar(underWay, "Progress");
  // The order follows `Entry`. The last two handles have the same type, so swapping them would
  // still compile but show the fee to a user who has paid.
  return {progress.slider, progress.value, underWay.object(), fee.object()};
}

}  // namespace

void buildCareerMenu(Object& root) {
  auto& menu = root.add<CareerMenuListener>();
  const Page screen = page(root, {.title = "Career", .back = HANDLER(menu, BackButtonClicked)});
  auto& tiles = ui::row(screen.body, {.width = kFill, .height = 580, .gap = kSpaceL, .maxWidth = 1320});

  // `onStart` reads through these handles, so all three entries must be filled before it runs.
  menu.ladder = addCompetition(tiles, kLadder, HANDLER(menu, KnockOutButtonClicked));
  menu.worldCup = addCompetition(tiles, kWorldCup, HANDLER(menu, ChampionShipButtonClicked));
  menu.league = addCompetition(tiles, kLeague, HANDLER(menu, LeaguaeButtonClicked));
}

}  // namespace dunmarra
