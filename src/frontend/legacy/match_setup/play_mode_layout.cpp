/*
 * Lays out the match set-up screen: three mode cards, a form with two steppers, and the play
 * button. Two components share the work: ModeSelection decides which card is seen, and
 * PlayModeSetting handles the buttons and writes the steppers' figures. Both are given handles to
 * the widgets built here, which they need before their callbacks run.
 */
#include "art/theme/theme.h"
#include "frontend/legacy/match_setup/play_mode_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

// Shared by the mode cards and the form, so that they are equally tall.
constexpr float kHeight = 380;

/// Hidden until its mode asks for it.
Object& addModeCard(ui::Widget& parent, std::string_view picture, std::string_view title, Hue hue) {
  const Card mode =
      card(parent, {.icon = picture, .title = title, .width = 400, .height = kHeight, .iconSize = 260, .hue = hue});
  mode.panel.object().setActive(false);
  return mode.panel.object();
}

// The returned label starts empty; PlayModeSetting writes the number into it every frame.
ui::Label& addStepper(ui::Widget& parent, std::string_view iconName, std::string_view caption, ui::Handler less,
                      ui::Handler more) {
  auto& row = settingRow(parent, iconName, caption);
  // Each row asks for the full height, so the two steppers divide the form between them.
  row.layout.height = kFill;
  iconButton(row, "minus", std::move(less));
  auto& figure = text(row, "", tinted(sized(kFigure, 56), kLime), {.width = 96});
  iconButton(row, "plus", std::move(more));
  return figure;
}

}  // namespace

void buildPlayModeMenu(Object& root) {
  auto& menu = root.add<PlayModeSetting>();
  const Page screen = page(root, {.title = "Match set-up", .back = HANDLER(menu, backButtonClicked)});

  auto& modes = root.add<ModeSelection>();
  modes.quickMode = addModeCard(screen.body, "tile_quick_match", "Quick match", Hue::Green);
  modes.tournamentMode = addModeCard(screen.body, "tile_ladder", "Knock-out", Hue::Red);
  modes.worldCupMode = addModeCard(screen.body, "tile_world_cup", "World cup", Hue::Purple);

  auto& form = panel(screen.body, {.width = 660, .height = kHeight});
  menu.roundLabel =
      addStepper(form, "whistle", "Rounds", HANDLER(menu, RoundDecButtonClicked), HANDLER(menu, RoundIncButtonClicked));
  menu.timeLabel = addStepper(form, "clock", "Seconds per round", HANDLER(menu, TimeDecButtonClicked),
                              HANDLER(menu, TimeIncButtonClicked));
  mainButton(screen.footer, "Play", HANDLER(menu, PlayButtonClicked), {.icon = "play"});
}

}  // namespace dunmarra
