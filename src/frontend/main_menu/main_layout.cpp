#include "art/theme/theme.h"
#include "frontend/main_menu/main_menu.h"
#include "frontend/player/player_view.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kTileGap = 12;
const ui::Layout kShare{.width = kFill, .height = kFill, .gap = kTileGap};

void addPlayer(ui::Widget& parent, MainMenuListener& menu) {
  auto& column = ui::column(parent, {.width = kFill, .height = kFill, .gap = kTileGap});
  ownPlayerView(column, {.width = kFill, .height = kFill});
  auto& plate =
      panel(column, {.width = kFill, .height = kTouchSize, .flow = ui::Flow::Row, .gap = kSpaceS, .padding = {12, 0}});
  plate.object().add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(menu, profileButtonClicked)});
  menu.playerName = text(plate, "Your name", wrapping(sized(kFigure, 28)), {.width = kFill, .height = kFill});
  icon(plate, "edit", 24, kMuted);

  auto& tools = ui::row(column, {.width = kFill, .gap = kSpaceS});
  iconButton(tools, "stats", HANDLER(menu, OpenPlayerAchievementMenu), {.width = kFill});
  iconButton(tools, "language", HANDLER(menu, languageButtonClicked), {.width = kFill});
  iconButton(tools, "games", HANDLER(menu, moreGamesButtonClicked), {.width = kFill});
  iconButton(tools, "quit", HANDLER(menu, exitButton), {.width = kFill, .key = input::Key::Escape});
}

void addMatches(ui::Widget& parent, MainMenuListener& menu) {
  auto& column = ui::column(parent, kShare);
  tile(column, {.title = "Quick match", .picture = "tile_quick_match", .hue = Hue::Green, .titleSize = 38},
       {.tap = HANDLER(menu, quickStartButtonClicked), .key = input::Key::Enter});
  const Tile daily =
      tile(column, {.title = "Daily challenge", .picture = "tile_daily_challenge", .hue = Hue::Orange, .height = 192},
           {.tap = HANDLER(menu, dailyChallenge)});
  daily.note.object().setActive(true);
  menu.remainingTime = daily.note;
  menu.dailyChallengeButton = daily.button;
}

void addModes(ui::Widget& parent, MainMenuListener& menu) {
  auto& grid = ui::column(parent, kShare);
  auto& competitions = ui::row(grid, kShare);
  tile(competitions, {"World cup", "tile_world_cup", Hue::Purple}, {HANDLER(menu, ChampionShipButtonClicked)});
  tile(competitions, {"League", "tile_league", Hue::Blue}, {HANDLER(menu, LeagueButtonClicked)});
  tile(competitions, {"Knock-out", "tile_ladder", Hue::Red}, {HANDLER(menu, KnockOutButtonClicked)});

  auto& career = ui::row(grid, kShare);
  tile(career, {"Career", "tile_career", Hue::Teal}, {HANDLER(menu, careerButtonClicked)});
  tile(career, {"Map", "tile_map", Hue::Orange}, {HANDLER(menu, mapButtonClicked)});
  tile(career, {"Training", "tile_training", Hue::Green}, {HANDLER(menu, tutorialButtonClicked)});

  auto& club = ui::row(grid, kShare);
  tile(club, {"Edit player", "tile_edit_player", Hue::Navy}, {HANDLER(menu, EditPlayerButtonClicked)});
  tile(club, {"Gym", "tile_gym", Hue::Navy}, {HANDLER(menu, PlayerGymButtonClicked)});
  tile(club, {"Store", "tile_store", Hue::Navy}, {HANDLER(menu, storeButtonClicked)});
}

}  // namespace

void buildMainMenu(Object& root) {
  root.setTag("MainMenu");
  auto& menu = root.add<MainMenuListener>();
  const Page screen = page(root, {});
  screen.layer.object().setTag("mainmenu");

  screen.title.object().setActive(false);
  screen.top.layout.gap = kSpaceS;
  ui::add<ui::Sprite>(screen.top, "logo", ui::Layout{.height = kTouchSize});
  ui::spacer(screen.top);
  menu.socialButton = iconButton(screen.top, "share", HANDLER(menu, FacebookButtonClicked)).object;
  menu.videoChannelButton = iconButton(screen.top, "camera", HANDLER(menu, youtubeChannelButtonClicked)).object;
  menu.rateButton = iconButton(screen.top, "like", HANDLER(menu, RateUsButtonClicked)).object;

  screen.body.layout.gap = kTileGap;
  auto& left = ui::row(screen.body, kShare);
  addPlayer(left, menu);
  addMatches(left, menu);
  addModes(screen.body, menu);
}

}  // namespace dunmarra
