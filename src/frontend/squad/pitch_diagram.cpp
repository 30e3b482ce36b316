/*
 * Draws the starters on the pitch as tappable tokens in lines of 4, 3 and 3, behind them a keeper
 * who is only decoration. Each token's widgets are stored in `lineUp.players` under the player's
 * squad index, and `showStarters` and `showPanel` fill and highlight them from there. The one
 * thing that updates itself is the colour of the fitness bars.
 */
#include "frontend/squad/pitch_diagram.h"

#include "art/footballer/kits.h"
#include "art/theme/theme.h"
#include "frontend/widgets/pitch_board.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

using namespace theme;

/// Defenders, midfielders and attackers.
constexpr std::array kLines{4, 3, 3};
// The shirt hangs from the top and the plate stands on the bottom. As 88 + 46 is 134 and the token
// is 128 high, the plate overlaps the shirt by 6.
constexpr Vec2 kTokenSize{150, 128};
constexpr float kShirtSize = 88;
constexpr float kPlateHeight = 46;

/// Turns from lime to red when its player is tired.
class FitnessColour : public Component {
 public:
  // Reads the slider anew every frame, so whoever sets the bar need not think of its colour.
  void onLateFrame() override {
    auto& bar = *object().get<ui::Slider>();
    // The limit is the one that `squad::isTired` uses, and exactly `kTiredUnder` still counts as
    // fit in both.
    const Color color = bar.value() < squad::kTiredUnder ? kRed : kLime;
    bar.fill.fill = bar.fill.fillEnd = color;
  }
};

/// He is no member of the squad list, but the eleven would look wrong without him.
void addKeeper(ui::Widget& parent) {
  // Has no button and no entry in `lineUp.players`, so he takes no index from the starters.
  auto& keeper = ui::column(parent, {.width = 118});
  ui::add<ui::Picture>(keeper, art::ownKeeperShirtPicture(), ui::Layout{.width = 76, .height = 76});
  auto& plate = box(keeper, {.fill = kNavy.withAlpha(0.7F), .radius = 8}, {.height = 28, .padding = {kSpaceS, 0}});
  text(plate, "Keeper", tinted(sized(kFigure, 18), kPale), {.maxWidth = 96});
}

// Fills the row except for the shirt number, which `addStarter` puts on a disc, and the team,
// which has no place here.
void addNamePlate(ui::Widget& token, SquadRow& row) {
  BoxStyle style = rounded(kPanelBox, 10);
  style.shadowBlur = 6;
  style.shadowOffset = {0, 3};
  auto& plate = box(token, style,
                    {.width = kFill,
                     .height = kPlateHeight,
                     .anchor = Anchor::Bottom,
                     .flow = ui::Flow::Column,
                     .gap = 2,
                     .padding = {kSpaceS, 2}});
  auto& line = ui::row(plate, {.width = kFill, .gap = kSpaceXS});
  row.flag = icon(line, "", 24);
  row.name = text(line, "", aligned(sized(kFigure, 22), Align::Start), {.width = kFill});
  row.percentage = text(line, "", tinted(sized(kFigure, 18), kPale));
  row.fitness = meter(plate, kLime, {.width = kFill, .height = 8});
  // Must be on the slider's own object, where `FitnessColour` looks for it.
  row.fitness->object().add<FitnessColour>();
}

ui::Panel& addDisc(ui::Widget& token, Color color, Anchor anchor, Vec2 offset) {
  // A radius of 17 is half the side of 34, which makes the square a circle.
  return box(token, {.fill = color, .radius = 17, .border = kWhite.withAlpha(0.7F), .borderWidth = 1.5F},
             {.width = 34, .height = 34, .anchor = anchor, .offset = offset});
}

// `index` is both the place in `lineUp.players` and the button's name, from which
// `selectedSubPlayer` learns who was tapped.
void addStarter(ui::Widget& cell, PlayerLineUpManager& lineUp, int index) {
  PlayerLineUpManager::Starter& starter = lineUp.players[index];
  auto& token = ui::group(cell, {.width = kTokenSize.x, .height = kTokenSize.y});
  starter.button = token.object().add<ui::Button>(
      ui::ButtonOptions{.tap = HANDLER(lineUp, selectedSubPlayer), .name = std::to_string(index)});
  // Larger than the token by `kSpaceM` in each direction, so that its border shows around it.
  starter.highlight = box(token, {.fill = kNavy.withAlpha(0.55F), .radius = 16, .border = kLime, .borderWidth = 3},
                          {.width = kTokenSize.x + kSpaceM, .height = kTokenSize.y + kSpaceM})
                          .object();

  ui::add<ui::Picture>(token, art::shirtPicture(GameConstants::loadPlayerShirt()),
                       ui::Layout{.width = kShirtSize, .height = kShirtSize, .anchor = Anchor::Top});
  addNamePlate(token, starter.row);
  starter.row.number = text(addDisc(token, kNavy, Anchor::TopLeft, {6, 44}), "", sized(kFigure, 20), {.width = 28});
  starter.status = icon(addDisc(token, kNavy, Anchor::TopRight, {-6, 44}), "", 24);

  // In the same corner as the status disc but higher: it spans 6 to 40 and the status starts at
  // 44, so both can be seen at once.
  auto& marker = addDisc(token, kRed, Anchor::TopRight, {-6, 6});
  icon(marker, "swap", 22);
  pulse(marker);
  starter.marker = marker.object();
}

}  // namespace

void addPitchDiagram(ui::Widget& parent, PlayerLineUpManager& lineUp) {
  auto& pitch = pitchBoard(parent, kFill, kFill);

  auto& formation = ui::row(pitch, {.width = kFill, .height = kFill, .padding = {0, kSpaceXS, kSpaceXL, kSpaceXS}});
  addKeeper(formation);
  // Runs on from line to line, so the order of the squad list decides positions: 0 to 3 defend, 4
  // to 6 are midfielders and 7 to 9 attack.
  int index = 0;
  for (const int playersInLine : kLines) {
    auto& line = ui::column(formation, {.width = kFill, .height = kFill});
    for (int i = 0; i < playersInLine; ++i)
      addStarter(ui::group(line, {.width = kFill, .height = kFill}), lineUp, index++);
  }
}

}  // namespace dunmarra
