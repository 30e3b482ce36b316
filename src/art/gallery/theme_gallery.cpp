/*
 * Registers scenes that lay out the theme's widgets, crests and sprites with made-up content.
 * `addScene` wraps a builder: when the scene opens, the stadium backdrop is made first, then the
 * builder fills the root with widgets. The builder also receives a tap handler bound to a
 * `Visitor` on that root, which the screens pass to their buttons and the two sheets ignore.
 * Helpers return handles to the parts they make, and the builders use these to nest further
 * widgets or set values.
 */
#include "art/gallery/theme_gallery.h"

#include <array>

#include "art/catalog.h"
#include "art/stadium/stadium.h"
#include "art/theme/theme.h"
#include "platform/render/flat/sprites.h"
#include "platform/scene/scene.h"

namespace dunmarra::art {
namespace {

using namespace theme;

// A code is both the sprite's name and, in `showTeam` and the table, the text shown with it. The
// table takes the first ten by index, so the list must not get shorter than that.
constexpr std::array kCrests{"RMD", "DTN", "BYN", "BAR", "MNO", "JVS", "ATL", "LCS", "ARS", "PRS", "MNC", "NPL"};

/// Every button of the gallery answers with the coin burst.
class Visitor : public Component {
 public:
  void tapped() { scene::instantiate(templates::kCashExplode); }
};

void showTeam(const Crest& crest, std::string_view code) {
  crest.sprite.setSpriteName(code);
  crest.code.setText(code);
}

void addButtons(ui::Widget& parent, const ui::Handler& tap) {
  auto& surface = titledPanel(parent, "Buttons", {.width = kFill, .height = kFill});
  primaryButton(surface, "Watch", tap, {.icon = "video", .width = kFill});
  dangerButton(surface, "Quit", tap, {.width = kFill});
  auto& prices = ui::row(surface, {.gap = kSpaceM});
  priceButton(prices, 250, tap, {.name = "buy"});
  // The second price is made unavailable, so both states of the button stand next to each other.
  priceButton(prices, 1000, tap).button.setAvailable(false);
  auto& icons = ui::row(surface, {.gap = kSpaceM});
  for (const char* name : {"home", "settings", "cart"}) iconButton(icons, name, tap);
  cornerBadge(iconButton(icons, "games", tap).face, "").setNumber(3);
  auto& slots = ui::row(surface, {.gap = kSpaceM});
  for (int i = 0; i < 3; ++i) {
    auto& item = slot(slots, {.tap = tap}, 96);
    icon(item, "shirt", 64);
    // Three states side by side: the first slot is selected, the second plain, and the third
    // locked, with its price inside the lock.
    item.setSelected(i == 0);
    if (i == 2) coinAmount(lock(item), 150, 22);
  }
}

void addChoices(ui::Widget& parent, const ui::Handler& tap) {
  auto& surface = titledPanel(parent, "Choices", {.width = kFill, .height = kFill, .gap = 12});
  auto& segments = tabs(surface);
  for (const char* key : {"Skin", "Shirt", "Shoes"}) segments.add(key, {.tap = tap});
  toggle(settingRow(surface, "sound", "Sound"), {.tap = tap}).setOn(true);
  textField(surface, "Name", {.name = "name", .placeholderKey = "Name"});
  showTeam(crest(picker(surface, tap, tap, 150).content, 100), "JVS");
}

void addDisplays(ui::Widget& parent, const ui::Handler& tap) {
  auto& surface = titledPanel(parent, "Displays", {.width = kFill, .height = kFill});
  const Bar stamina = bar(surface, "Stamina");
  // Slider and label are set separately, one as a share and the other as a number, so the caller
  // has to keep 0.7 and 70 in step.
  stamina.slider.setValue(0.7F);
  stamina.value.setNumber(70);
  auto& line = ui::row(surface, {.gap = kSpaceM});
  coinAmount(line, 1250);
  stars(line, 2);
  badge(line, "Free");
  divider(surface);
  auto& figures = ui::row(surface, {.width = kFill, .gap = kSpaceM});
  statistic(figures, "cup", "Won").setNumber(14);
  statistic(figures, "whistle", "Played").setNumber(23);
  auto& player = listRow(surface, {.tap = tap});
  icon(player, "NPL", 48);
  text(player, "", aligned(kFigure, Align::Start), {.width = kFill}).setText("9  Oakden");
  icon(player, "battery");
}

void buildWidgets(Object& root, const ui::Handler& tap) {
  const Page screen = page(root, {.title = "Widgets", .back = tap});
  addButtons(screen.body, tap);
  addChoices(screen.body, tap);
  addDisplays(screen.body, tap);
  secondaryButton(screen.footer, "Line-up", tap, {.icon = "team"});
  // Takes up the free width, which pushes the main button to the far end of the footer.
  ui::spacer(screen.footer);
  mainButton(screen.footer, "Play", tap, {.icon = "play"});
}

void buildTiles(Object& root, const ui::Handler& tap) {
  const Page screen = page(root, {.backdrop = Backdrop::Clear});
  // The page has a title part even when no title is given. Hiding it leaves the top bar to the
  // logo.
  screen.title.object().setActive(false);
  ui::add<ui::Sprite>(screen.top, "logo", ui::Layout{.height = kTouchSize});
  screen.body.layout.gap = kSpaceM;
  const auto addLine = [&tap](ui::Widget& parent, ui::Flow flow, float width, std::vector<TileOptions> tiles) {
    auto& line = ui::group(parent, {.width = width, .height = kFill, .flow = flow, .gap = kSpaceM});
    for (const TileOptions& options : tiles) tile(line, options, {.tap = tap});
  };
  addLine(screen.body, ui::Flow::Column, 380,
          {{.title = "Quick match", .picture = "tile_quick_match", .hue = Hue::Green, .titleSize = 40},
           {.title = "Daily challenge",
            .picture = "tile_daily_challenge",
            .hue = Hue::Orange,
            .height = 140,
            .note = "Ready",
            .sideBySide = true}});
  // Takes the width left beside the 380 of the first column and stacks three rows in it, of three,
  // three and four tiles.
  auto& rest = ui::column(screen.body, {.width = kFill, .height = kFill, .gap = kSpaceM});
  // These lists go by position (title, picture, hue), so they depend on the order of the fields in
  // `TileOptions`.
  addLine(rest, ui::Flow::Row, kFill,
          {{"World cup", "tile_world_cup", Hue::Purple},
           {"League", "tile_league", Hue::Blue},
           {"Knock-out", "tile_ladder", Hue::Red}});
  addLine(rest, ui::Flow::Row, kFill,
          {{"Career", "tile_career", Hue::Teal},
           {"Map", "tile_map", Hue::Blue},
           {"Training", "tile_training", Hue::Green}});
  addLine(rest, ui::Flow::Row, kFill,
          {{"Gym", "tile_gym", Hue::Navy},
           {"Edit player", "tile_edit_player", Hue::Navy},
           {"Store", "tile_store", Hue::Navy},
           {"Earn coins", "tile_video", Hue::Navy}});
}

void buildTable(Object& root, const ui::Handler& tap) {
  // Table and rows get the same columns, which keeps them in line. The position in this array is
  // also the index into `row.cells` below, so a column put in the middle shifts the cells that
  // follow it.
  static constexpr std::array<Column, 5> kColumns{{{.title = "#", .width = 44, .color = kMuted},
                                                   {"Team", kFill, Align::Start, true},
                                                   {"W"},
                                                   {"L"},
                                                   {.title = "Pts", .color = kGold}}};
  const Page screen = page(root, {.title = "League", .back = tap});
  auto& standings = table(panel(screen.body, {.width = kFill}), kColumns);
  // The figures are worked out from the place, at three points a win and with no draws: `place` 2
  // shows as 3, with 7 wins, 2 losses and 21 points.
  for (int place = 0; place < 10; ++place) {
    auto& row = tableRow(standings, kColumns);
    row.setSelected(place == 2);
    row.crest->setSpriteName(kCrests.at(place));
    row.cells[0]->setNumber(place + 1);
    row.cells[1]->setText(kCrests.at(place));
    row.cells[2]->setNumber(9 - place);
    row.cells[3]->setNumber(place);
    row.cells[4]->setNumber(3 * (9 - place));
  }
  auto& summary = titledPanel(screen.body, "Full time", {.width = kFill});
  const ScoreLine score = scoreLine(summary);
  showTeam(score.own, "BYN");
  showTeam(score.other, "DTN");
  score.goals.setText("3-1");
  comparison(summary, "Possession").setValues(58, 42, "%");
  comparison(summary, "Shots").setValues(9, 4);
  comparison(summary, "Corners").setValues(1, 5);
  // Covers the row in which neither side has anything, so that there is no total to take a share
  // of.
  comparison(summary, "Fouls").setValues(0, 0);
  mainButton(screen.footer, "Continue", tap);
}

void buildCards(Object& root, const ui::Handler& tap) {
  const Page screen = page(root, {.title = "Store", .back = tap, .backdrop = Backdrop::Covered});
  // Turns the body into a column, so that the manager's line goes under the packs and not beside
  // them.
  screen.body.layout.flow = ui::Flow::Column;
  auto& packs = ui::row(screen.body, {.width = kFill, .gap = kSpaceM});
  // As the store sells them: the pictures grow with the pack, the coins faster.
  constexpr std::pair<const char*, int> kPacks[] = {{"Pile of Coins", 100},
                                                    {"Bag of Coins", 300},
                                                    {"Sack of Coins", 500},
                                                    {"Pitcher of Coins", 1000},
                                                    {"Trunk of Coins", 2000}};
  for (int size = 0; size < std::ssize(kPacks); ++size) {
    const auto [title, coins] = kPacks[size];
    // The number in the sprite's name is a step in picture size, not the amount sold: the fifth
    // pack uses "500 coins" and gives 2000.
    const std::string sprite = std::to_string((size + 1) * 100) + " coins";
    const Card pack = card(packs, {.icon = sprite, .title = title, .width = kFill, .iconSize = 170});
    coinAmount(pack.body, coins);
    primaryButton(pack.footer, "Buy", tap, {.width = kFill});
  }
  manager(screen.body, "Three of your players are tired. Bring on fresh legs before the next match.", 200);
}

void buildDialog(Object& root, const ui::Handler& tap) {
  // Built first and under the same root, so that the dialog has a page to lie over. Nothing more
  // is added to the page, so its handles are dropped.
  page(root, {.title = "World cup", .back = tap});
  const Dialog prize = dialog(root, {.title = "Champions!", .close = tap});
  showpiece(prize.body, "trophy");
  paragraph(prize.body, "You have won the world cup. The whole town is singing your name.");
  coinAmount(prize.body, 1000, 48);
  secondaryButton(prize.buttons, "Main menu", tap);
  mainButton(prize.buttons, "Collect", tap);
}

void buildHud(Object& root, const ui::Handler& tap) {
  auto& layer = root.add<ui::Layer>();
  manager(layer, "Welcome to the club! I am your team manager. Shall we build a squad?").row.layout.anchor =
      Anchor::Top;
  stick(layer, {.width = 280, .height = 260, .anchor = Anchor::BottomLeft});
  const Anchor corner = Anchor::BottomRight;
  // Negative offsets lead inwards from the bottom right corner. The 204 is this button's 40 + 140
  // and a gap of 24; Pass uses it sideways and Sprint upwards, so a new size here means new
  // offsets there.
  hudButton(layer, {"kick", "Shoot", kLime, 140, corner, {-40, -40}}, {.tap = tap, .key = input::Key::X});
  hudButton(layer, {"pass", "Pass", kSky, 116, corner, {-204, -28}}, {.tap = tap, .key = input::Key::Z});
  hudButton(layer, {"sprint", "Sprint", kGold, 104, corner, {-36, -204}}, {.tap = tap, .key = input::Key::Shift});
  hudButton(layer, {"pause", "", kWhite, 72, Anchor::TopRight, {-24, 24}}, {.tap = tap});
}

/// Rows of `perRow` cells that share a panel.
template <class Names>
void addSheet(Object& root, const Names& names, size_t perRow) {
  auto& sheet = panel(page(root, {}).body, {.width = kFill, .height = kFill, .gap = kSpaceS});
  // `perRow` must be above 0, or `first` never moves on.
  for (size_t first = 0; first < names.size(); first += perRow) {
    auto& row = ui::row(sheet, {.width = kFill, .height = kFill, .gap = kSpaceS});
    // Runs to `perRow` even past the last name. The cells of a row divide its width, so without
    // the blank ones a short last row would get wider cells than the rest: 20 names at 17 a row
    // end in 3 sprites and 14 blanks.
    for (size_t i = first; i < first + perRow; ++i) {
      ui::add<ui::Sprite>(row, i < names.size() ? names[i] : "", ui::Layout{.width = kFill, .height = kFill});
    }
  }
}

void addScene(const std::string& name, void (*build)(Object& root, const ui::Handler& tap)) {
  // Copies `name` and `build`, so that both are still there when the scene is opened after
  // `addScene` has returned. `build` is a plain function pointer, so a lambda passed for it cannot
  // capture anything.
  scene::registerScene(name, [name, build] {
    buildStadiumBackdrop();
    scene::build(name, [build](Object& root) {
      // The visitor sits on the root, so the handler's target lives alongside the widgets that
      // call it.
      auto& visitor = root.add<Visitor>();
      build(root, HANDLER(visitor, tapped));
    });
  });
}

}  // namespace

void registerThemeGallery() {
  addScene("Gallery/Theme/Widgets", buildWidgets);
  addScene("Gallery/Theme/Tiles", buildTiles);
  addScene("Gallery/Theme/Table", buildTable);
  addScene("Gallery/Theme/Cards", buildCards);
  addScene("Gallery/Theme/Dialog", buildDialog);
  addScene("Gallery/Theme/Hud", buildHud);
  addScene("Gallery/Theme/Crests", [](Object& root, const ui::Handler&) { addSheet(root, kCrests, 6); });
  addScene("Gallery/Theme/Sprites", [](Object& root, const ui::Handler&) { addSheet(root, sprites::names(), 17); });
}

}  // namespace dunmarra::art
