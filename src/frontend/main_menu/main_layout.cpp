/*
 * Builds the widgets of the main menu and ties them to its listener. buildMainMenu adds the
 * listener first, since the helpers below it bind their taps to that object and write into it the
 * handles of the widgets that change later. The page holds a top bar and a board, with the player
 * on the left and the tiles on the right. What depends on stored progress, such as the fee tags
 * and the countdown, is made here in one fixed form, and the listener then hides, fills or
 * disables it.
 */
#include "art/theme/theme.h"
#include "frontend/main_menu/main_menu.h"
#include "frontend/player/player_view.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kTileGap = 12;
constexpr float kBottomRowHeight = 180;
/// On a tall screen the tiles stop growing here, before their pictures are lost in them.
constexpr float kMostBoardHeight = 700;
/// Of the quick match and the daily challenge.
constexpr float kFeatureWidth = 312;
const ui::Layout kShare{.width = kFill, .height = kFill, .gap = kTileGap};

/// Greys its tile while the button is switched off. The usual fade would leave the countdown unreadable.
class GreyWhileClosed : public Component {
 public:
  // The look that the face has at this moment is kept as the open one, so the tile must be fully
  // styled before this component is added. closed_ is copied from open_, which has to stay
  // declared before it, and then differs in its two fill colours alone.
  explicit GreyWhileClosed(const Tile& tile)
      : face_(tile.face), button_(tile.button), picture_(tile.picture), open_(tile.face.style), closed_(open_) {
    closed_.fill = rgb(0x66728A);
    closed_.fillEnd = rgb(0x394358);
  }

  // The button's state is read every frame, so code that calls setEnabled need not know about the
  // tile's colours.
  void onLateFrame() override {
    face_->style = button_->enabled() ? open_ : closed_;
    picture_->tint = kWhite.withAlpha(button_->enabled() ? 1 : 0.5F);
  }

 private:
  Handle<ui::Panel> face_;
  Handle<ui::Button> button_;
  Handle<ui::Sprite> picture_;
  BoxStyle open_;
  BoxStyle closed_;
};

/// A hush over the crowd, so that the player and the gaps between the tiles stand clear of it.
void shadeStands(ui::Widget& layer) {
  // The outer two boxes fade to this same colour at zero alpha, so the shade keeps its hue as it
  // thins out. Down the column the alpha runs from 0 to 0.6, stays at 0.6, and runs back to 0.
  const Color dusk = kNavy.withAlpha(0.6F);
  auto& shade = ui::column(layer, kOverParent);
  box(shade, {.fill = dusk.withAlpha(0), .fillEnd = dusk}, {.width = kFill, .height = kFill});
  box(shade, {.fill = dusk}, {.width = kFill, .height = kFill});
  box(shade, {.fill = dusk, .fillEnd = dusk.withAlpha(0)}, {.width = kFill, .height = kFill});
}

void addTop(const Page& screen, MainMenuListener& menu) {
  // The logo stands in the top bar instead of a title.
  screen.title.object().setActive(false);
  screen.top.layout.gap = kSpaceS;
  ui::add<ui::Sprite>(screen.top, "logo", ui::Layout{.height = kTouchSize});
  ui::spacer(screen.top);
  // These three handles are kept because the listener's onCreate hides each button that has
  // nothing to lead to.
  menu.socialButton = iconButton(screen.top, "share", HANDLER(menu, FacebookButtonClicked)).object;
  menu.videoChannelButton = iconButton(screen.top, "camera", HANDLER(menu, youtubeChannelButtonClicked)).object;
  menu.moreGamesButton = iconButton(screen.top, "games", HANDLER(menu, moreGamesButtonClicked)).object;
}

void addPlayer(ui::Widget& parent, MainMenuListener& menu) {
  auto& column = ui::column(parent, {.width = 312, .height = kFill, .gap = kSpaceS});
  // Taller than its place, up to the logo, since the view keeps room for raised arms.
  auto& stage =
      ui::group(column, {.width = kFill, .height = kFill, .padding = {-kSpaceL, -kSpaceXL, -kSpaceL, -kSpaceS}});
  ownPlayerView(stage, {.width = kFill, .height = kFill});

  auto& tools = ui::row(column, {.width = kFill, .gap = kSpaceS});
  iconButton(tools, "stats", HANDLER(menu, OpenPlayerAchievementMenu), {.width = kFill});
  iconButton(tools, "language", HANDLER(menu, languageButtonClicked), {.width = kFill});
  // The one tool whose handle is kept: the listener shows or hides it every frame, as the user may
  // rate the game while the menu is open.
  menu.rateButton = iconButton(tools, "like", HANDLER(menu, RateUsButtonClicked), {.width = kFill}).object;
  iconButton(tools, "quit", HANDLER(menu, exitButton), {.width = kFill});
}

void addQuickMatch(ui::Widget& parent, MainMenuListener& menu) {
  const Tile quick = tile(parent,
                          {.title = "Quick match",
                           .picture = "tile_quick_match",
                           .hue = Hue::Green,
                           .width = kFeatureWidth,
                           .titleSize = 40},
                          {.tap = HANDLER(menu, quickStartButtonClicked), .key = input::Key::Enter});
  // The whole tile takes the tap: this key only shows which of the tiles is the main one.
  quick.extra.layout.padding = {kSpaceS, kSpaceXS, kSpaceS, 12};
  mainButton(quick.extra, "Play", {}, {.icon = "play", .width = kFill}).button.setEnabled(false);
}

void addDailyChallenge(ui::Widget& parent, MainMenuListener& menu) {
  const Tile daily =
      tile(parent,
           {.title = "Daily challenge", .picture = "tile_daily_challenge", .hue = Hue::Orange, .width = kFeatureWidth},
           {.tap = HANDLER(menu, dailyChallenge)});
  // Must follow the making of the tile, whose face, button and picture it holds on to.
  daily.object.add<GreyWhileClosed>(daily);
  // The note has to be switched on here, since showTimeLeft sets its text but never its
  // visibility.
  daily.note.object().setActive(true);
  menu.remainingTime = daily.note;
  menu.dailyChallengeButton = daily.button;
}

// Lays a price tag over the top left corner of the tile's face. The tag floats, so it takes no
// room from the tile's own content, and its object is returned for the listener to hide once the
// fee is paid.
Object& addFee(const Tile& competition, int coins) {
  auto& tag =
      box(competition.face, {.fill = kNight.withAlpha(0.75F), .radius = 15},
          {.height = 30, .anchor = Anchor::TopLeft, .offset = {7, 7}, .floating = true, .padding = {4, 0, 9, 0}});
  coinAmount(tag, coins, 20);
  return tag.object();
}

void addCompetitions(ui::Widget& parent, MainMenuListener& menu) {
  auto& row = ui::row(parent, kShare);
  const Tile cup = tile(row, {"World cup", "tile_world_cup", Hue::Purple}, {HANDLER(menu, ChampionShipButtonClicked)});
  tile(row, {"League", "tile_league", Hue::Blue}, {HANDLER(menu, LeagueButtonClicked)});
  const Tile ladder = tile(row, {"Knock-out", "tile_ladder", Hue::Red}, {HANDLER(menu, KnockOutButtonClicked)});
  // The league gets no tag, because enterLeague asks for no fee.
  menu.worldCupFee = addFee(cup, GameConstants::wcTournamentEntryFees);
  menu.ladderFee = addFee(ladder, GameConstants::suddenDeathTournamentEntryFees);
}

// Two rows: above, the quick match beside two rows of three modes; below, the daily challenge
// beside three other screens. The quick match and the daily challenge share one width, so the gaps
// to their right line up.
void addTiles(ui::Widget& parent, MainMenuListener& menu) {
  auto& tiles = ui::column(parent, kShare);
  auto& upper = ui::row(tiles, kShare);
  addQuickMatch(upper, menu);
  auto& modes = ui::column(upper, kShare);
  addCompetitions(modes, menu);
  auto& career = ui::row(modes, kShare);
  tile(career, {"Career", "tile_career", Hue::Teal}, {HANDLER(menu, careerButtonClicked)});
  tile(career, {"Map", "tile_map", Hue::Orange}, {HANDLER(menu, mapButtonClicked)});
  tile(career, {"Training", "tile_training", Hue::Green}, {HANDLER(menu, tutorialButtonClicked)});

  // The fixed height leaves the rest to the upper row. On a board at its full height of 700, that
  // is 700 - 180 - 12 = 508.
  auto& lower = ui::row(tiles, {.width = kFill, .height = kBottomRowHeight, .gap = kTileGap});
  addDailyChallenge(lower, menu);
  tile(lower, {"Edit player", "tile_edit_player", Hue::Navy}, {HANDLER(menu, EditPlayerButtonClicked)});
  tile(lower, {"Gym", "tile_gym", Hue::Navy}, {HANDLER(menu, PlayerGymButtonClicked)});
  tile(lower, {"Store", "tile_store", Hue::Navy}, {HANDLER(menu, storeButtonClicked)});
}

}  // namespace

void buildMainMenu(Object& root) {
  root.setTag(scenes::kMainMenu);
  // Every handle that onCreate uses is filled in by the calls below, so a new one must be assigned
  // there too.
  auto& menu = root.add<MainMenuListener>();
  root.add<BackKeyQuits>();
  shadeStands(root.addChild("Shade").add<ui::Layer>());
  // The clear backdrop leaves the stands and their shade in view behind the tiles.
  const Page screen = page(root, {.backdrop = Backdrop::Clear});
  screen.layer.object().setTag("mainmenu");
  addTop(screen, menu);

  auto& board = ui::row(
      screen.body, {.width = kFill, .height = kFill, .gap = kSpaceM, .maxWidth = 1440, .maxHeight = kMostBoardHeight});
  addPlayer(board, menu);
  addTiles(board, menu);
}

}  // namespace dunmarra
