/*
 * Builds the tables, fixtures and panels of the competitions' screens out of the theme's parts.
 * The builders for tables and fixtures create the widgets and keep handles to them; show then
 * fills these in, as often as needed. A table's rows are made once, so entries beyond the last row
 * are not shown, and spare rows keep what they had.
 */
#include "competitions/shared/widgets.h"

#include <array>

namespace dunmarra {
namespace {

using namespace theme;

constexpr size_t kPlaceCell = 0;
constexpr size_t kTeamCell = 1;
// The figures' columns follow the order in which StandingsTable::show passes them: won, lost,
// drawn, points. A change to one needs the same change to the other, or figures land under the
// wrong title.
constexpr std::array<Column, 6> kColumns{{{.width = 44, .color = kMuted},
                                          {.title = "Team", .width = kFill, .align = Align::Start, .crest = true},
                                          {.title = "W"},
                                          {.title = "L"},
                                          {.title = "D"},
                                          {.title = "Pts", .width = 72, .color = kGold}}};

void pickOut(TableRow& row) {
  row.cells[kPlaceCell]->style.color = kGold;
  box(row, {.fill = kGold, .radius = 2},
      {.width = 4, .height = row.layout.height / 2, .anchor = Anchor::Left, .offset = {7, 0}, .floating = true});
}

}  // namespace

// The cell index is raised before each figure, so the first goes to cell 2, right of the team, and
// the fourth to cell 5, the last one.
void StandingsTable::showRow(TableRow& row, std::string_view team, std::initializer_list<int> figures) {
  row.crest->setSpriteName(team);
  size_t cell = kTeamCell;
  row.cells[cell]->setText(team);
  for (const int figure : figures) row.cells[++cell]->setNumber(figure);
}

void StandingsTable::nameOwnTeam(std::string_view name) {
  for (const auto& row : rows) {
    // Selection is what marks the user's row, so show has to come first; showing the table again
    // puts the code back.
    if (row->selected()) row->cells[kTeamCell]->setText(name);
  }
}

StandingsTable& standingsTable(ui::Widget& parent, const StandingsOptions& options) {
  const bool upwards = options.order == RowOrder::Upwards;
  auto& lines =
      ui::group(table(parent, kColumns),
                {.width = kFill, .flow = upwards ? ui::Flow::ColumnUpwards : ui::Flow::Column, .gap = kSpaceXS});
  auto& standings = lines.object().add<StandingsTable>();
  for (int i = 0; i < options.rows; ++i) {
    // With 4 rows upwards, i = 0 gives place 4 at the bottom and i = 3 gives place 1 at the top.
    // rows[0] still takes the table's first entry, so that one is shown in last place.
    const int place = upwards ? options.rows - i : i + 1;
    auto& row = tableRow(lines, kColumns, options.rowHeight);
    row.cells[kPlaceCell]->setNumber(place);
    if (place <= options.leadingPlaces) pickOut(row);
    standings.rows.emplace_back(row);
  }
  return standings;
}

void FixtureView::show(const Fixture& fixture) {
  ownCrest->setSpriteName(fixture.own);
  ownCode->setText(fixture.own);
  opponentCrest->setSpriteName(fixture.opponent);
  opponentCode->setText(fixture.opponent);
}

FixtureView& fixtureView(ui::Widget& parent, float crestSize) {
  auto& view = ui::add<FixtureView>(parent, ui::Layout{.flow = ui::Flow::Row, .gap = kSpaceM});
  decoration(view, "glow", kWhite.withAlpha(0.35F));
  const Crest own = crest(view, crestSize);
  icon(view, "versus", crestSize * 0.8F);
  const Crest opponent = crest(view, crestSize);
  view.ownCrest = own.sprite;
  view.ownCode = own.code;
  view.opponentCrest = opponent.sprite;
  view.opponentCode = opponent.code;
  return view;
}

ui::Panel& banner(ui::Widget& parent, Hue hue, const ui::Layout& layout) {
  auto& surface = panel(parent, layout);
  surface.style = hueBox(hue);
  decoration(surface, "sheen", kWhite.withAlpha(0.5F));
  return surface;
}

ui::Panel& board(ui::Widget& parent, Color top, Color bottom) {
  auto& surface = banner(parent, Hue::Navy, {.width = kBoardSize.x, .height = kBoardSize.y});
  surface.layout.flow = ui::Flow::Anchored;
  // banner has already set a whole style for the hue, so these two colours must come after it.
  surface.style.fill = top;
  surface.style.fillEnd = bottom;
  return surface;
}

Bar bannerBar(ui::Widget& parent, std::string_view caption) {
  const Bar progress = bar(parent, caption);
  progress.caption.style.color = kPale;
  progress.slider.track.fill = kNight.withAlpha(0.4F);
  return progress;
}

void prizeTag(ui::Widget& parent, int coins) {
  auto& pill = box(parent, {.fill = kNight.withAlpha(0.5F), .radius = 22},
                   {.height = 44, .flow = ui::Flow::Row, .gap = 12, .padding = {kSpaceM, 0}});
  text(pill, "Winning prize", tinted(kCaption, kPale));
  coinAmount(pill, coins, 28);
}

ui::Label& badNewsDialog(Object& root, std::string_view title, ui::Handler ok, ui::Handler close) {
  const Dialog sheet = dialog(root, {.title = title, .close = std::move(close), .width = 760, .bounces = true});
  auto& line = ui::row(sheet.body, {.width = kFill, .gap = kSpaceM});
  ui::add<ui::Sprite>(line, "tile_world_cup", ui::Layout{.width = 240, .height = 180}, rgb(0x7F92BC));
  mainButton(sheet.buttons, "OK", std::move(ok));
  return paragraph(line, "", aligned(sized(kBody, 28), Align::Start));
}

}  // namespace dunmarra
