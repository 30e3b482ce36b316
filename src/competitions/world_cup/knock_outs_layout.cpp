/*
 * Draws the knock-out bracket, with two semi-finalists and one finalist on each side and the
 * winner's place below the trophy. `buildKnockOuts` makes three sheets, and `addHalf` fills them
 * once for each side, mirrored by a sign. Each team gets a card, a plain path towards the next
 * card and a lit copy of that path, which `decide` later shows or hides. The handles stored in
 * `wcKnockOutStage` let the screen fill in the teams.
 */
#include "competitions/shared/teams.h"
#include "competitions/shared/widgets.h"
#include "competitions/world_cup/knock_outs_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

// The bracket closes in on the trophy from both sides. All is measured from the middle of its board.
constexpr float kHeadingY = -222;
constexpr float kAxisY = 24;
constexpr float kSemiFinalX = 500;
constexpr float kSemiFinalSpread = 106;
constexpr float kJunctionX = 384;
constexpr float kFinalX = 256;
constexpr Vec2 kSemiFinalCard{164, 188};
constexpr Vec2 kFinalCard{188, 220};
constexpr Vec2 kWinnerCard{240, 104};
constexpr float kWinnerY = 172;
constexpr float kLineWidth = 6;

/// Straight lines from each corner to the next.
Object& addPath(ui::Widget& sheet, const std::vector<Vec2>& corners, Color color) {
  auto& path = ui::group(sheet, kOverParent);
  for (size_t i = 1; i < corners.size(); ++i) {
    // Half a line's width is added at each end, so that two pieces meet in a full corner. From
    // (418, -82) to (384, -82) the box is 40 by 6, with its middle at x = 401.
    const Vec2 size = glm::abs(corners[i] - corners[i - 1]) + kLineWidth;
    box(path, {.fill = color, .radius = kLineWidth / 2},
        {.width = size.x, .height = size.y, .offset = (corners[i] + corners[i - 1]) / 2.0F});
  }
  return path.object();
}

BracketPlace& addPlace(ui::Widget& sheet, Vec2 centre, Vec2 size, ui::Flow flow) {
  const ui::Layout layout{
      .width = size.x, .height = size.y, .offset = centre, .flow = flow, .gap = kSpaceXS, .justify = Align::Center};
  auto& place = ui::add<BracketPlace>(sheet, kPanelBox, rounded(kMarkedBox, kRadius), layout);
  // Measured by the shorter side, so that the crest fits both the upright cards and the flat
  // winner's card.
  place.flag = icon(place, "crest_unknown", std::min(size.x, size.y) * 0.78F);
  place.code = text(place, "", sized(kFigure, 34));
  return place;
}

/// The board's three sheets, so that no line covers a lit one and no lit one a team.
struct Sheets {
  ui::Widget& lines;
  ui::Widget& litLines;
  ui::Widget& places;

  /// `way` starts in the middle of the place.
  BracketPlace& addTeam(Vec2 size, std::vector<Vec2> way) const {
    auto& place = addPlace(places, way.front(), size, ui::Flow::Column);
    // The card needed the middle, but the line starts at the edge that faces the trophy: 500
    // becomes 418 for a card 164 wide, and -500 becomes -418.
    way.front().x -= std::copysign(size.x / 2, way.front().x);
    addPath(lines, way, rgb(0x8F78DC));
    place.litPath = addPath(litLines, way, kGold);
    // Lies exactly over the plain path, and stays hidden until `decide` lets the team advance.
    place.litPath->setActive(false);
    return place;
  }
};

void addHalf(const Sheets& sheets, wcKnockOutStage& menu, size_t half) {
  const float side = half == 0 ? -1 : 1;
  for (size_t team = 0; team < 2; ++team) {
    const float y = kAxisY + (team == 0 ? -kSemiFinalSpread : kSemiFinalSpread);
    const float junction = side * kJunctionX;
    // The outer edge of the finalist's card, 256 + 94 = 350 from the middle. Both semi-finalists
    // of a side share the stretch from the junction to here, which is why lit lines need a sheet
    // above the plain ones.
    const Vec2 end{side * (kFinalX + kFinalCard.x / 2), kAxisY};
    // The left side takes 0 and 1, the right side 2 and 3, so each pair that meets in a semi-final
    // stands together.
    menu.semiFinalist[2 * half + team] =
        sheets.addTeam(kSemiFinalCard, {{side * kSemiFinalX, y}, {junction, y}, {junction, kAxisY}, end});
  }
  // Both finalists' paths run to the middle and share the way down to the top of the winner's
  // card, at y = 172 - 52 = 120.
  menu.Finalist[half] =
      sheets.addTeam(kFinalCard, {{side * kFinalX, kAxisY}, {0, kAxisY}, {0, kWinnerY - kWinnerCard.y / 2}});

  const ui::TextStyle heading = sized(kHeading, 26);
  text(sheets.places, "Semi-final", heading, {.width = 210, .offset = {side * kSemiFinalX, kHeadingY}});
  text(sheets.places, "Final", heading, {.width = kFinalCard.x, .offset = {side * kFinalX, kAxisY - 138}});
}

}  // namespace

void BracketPlace::show(std::string_view team) {
  flag->setSpriteName(team);
  code->setText(team);
  setSelected(team == ownTeam());
}

// Needs `litPath`, which `addTeam` sets. The winner's place is made by `addPlace` alone and gets
// none here.
void BracketPlace::decide(bool advanced) {
  litPath->setActive(advanced);
  tint = kWhite.withAlpha(advanced ? 1 : 0.45F);
}

void buildKnockOuts(Object& root) {
  auto& menu = root.add<wcKnockOutStage>();
  const Page screen = page(root, {.title = "World cup", .back = HANDLER(menu, backBtn)});

  auto& surface = board(screen.body, rgb(0x6234CF), rgb(0x1D1260));
  // The order matters: a sheet added later is drawn over the earlier ones.
  const Sheets sheets{ui::group(surface, kOverParent), ui::group(surface, kOverParent),
                      ui::group(surface, kOverParent)};
  addHalf(sheets, menu, 0);
  addHalf(sheets, menu, 1);

  auto& trophy = ui::column(sheets.places, {.offset = {0, -70}, .gap = kSpaceS});
  prizeTag(trophy, GameConstants::coinsToWinCup);
  showpiece(trophy, "trophy", 280);
  menu.Winner = addPlace(sheets.places, {0, kWinnerY}, kWinnerCard, ui::Flow::Row);
  menu.Winner->layout.gap = kSpaceS;
  menu.Winner->layout.padding = kSpaceS;
  // Stands in for a team code until `show` replaces it.
  menu.Winner->code->setKey("Winner");

  menu.message = text(screen.footer, "", aligned(kTitle, Align::Start), {.width = kFill, .height = kTouchSize});
  const TextButton next = mainButton(screen.footer, "", HANDLER(menu, nextButtonClicked), {.icon = "play"});
  menu.nextBtn = next.object;
  menu.nextLabel = next.label;
}

}  // namespace dunmarra
