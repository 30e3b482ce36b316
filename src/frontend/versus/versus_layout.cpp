/*
 * Builds the match day page: a card for each team with the two players between them, and a footer
 * for the line-up, the clock and the start. The builders lay out the widgets and store the
 * changing ones in SelectEnemyPlayerScript, which writes names, crests, strengths and times into
 * them. Most labels are therefore empty here, and the handles must be set before its onCreate()
 * runs.
 */
#include "art/theme/theme.h"
#include "frontend/player/player_view.h"
#include "frontend/versus/my_player_panel.h"
#include "frontend/versus/versus_menu.h"
#include "frontend/widgets/readouts.h"

namespace dunmarra {
namespace {

using namespace theme;
using Menu = SelectEnemyPlayerScript;

constexpr float kCardWidth = 272;
constexpr float kCardHeight = 440;
const ui::Layout kModelLayout{.width = kFill, .height = kFill, .maxWidth = 440};
/// Each player is turned this far towards the other.
constexpr float kTurnDegrees = 22;

// What the two cards have in common, for their builders to take handles from. It holds references
// to widgets in the tree, so it can be dropped once the menu has what it needs.
struct TeamCard {
  ui::Panel& panel;
  ui::Sprite& crest;
  ui::Label& name;
  Bar strength;
  /// A row at the bottom, for its buttons.
  ui::Widget& controls;
};

// The accent colours the surface, the border, the caption, the glow and the bar, so one argument
// tells the two teams apart. The crest and the name stay empty until the menu fills them.
TeamCard addTeamCard(ui::Widget& parent, std::string_view caption, Color accent) {
  auto& surface = panel(parent, {.width = kCardWidth, .height = kCardHeight, .gap = kSpaceS});
  surface.style.fill = mix(kPanelBox.fill, accent, 0.16F);
  surface.style.border = accent.withAlpha(0.7F);
  surface.style.borderWidth = 2;
  text(surface, caption, tinted(sized(kCaption, 22), accent), {.width = kFill});

  auto& stage = ui::group(surface, {.width = kFill, .height = kFill});
  decoration(stage, "glow", accent.withAlpha(0.45F));
  auto& crest = ui::add<ui::Sprite>(stage, "", ui::Layout{.width = kFill, .height = kFill, .maxWidth = 190});
  auto& name = text(surface, "", sized(kFigure, 46), {.width = kFill});
  const Bar strength = bar(surface, "Team strength", accent);
  return {surface, crest, name, strength, ui::row(surface, {.width = kFill, .gap = kSpaceS, .padding = {0, 12, 0, 4}})};
}

void addOwnCard(ui::Widget& parent, Menu& menu) {
  const TeamCard card = addTeamCard(parent, "Your team", kLime);
  menu.team1Flag = card.crest;
  menu.team1Name = card.name;
  menu.ownTeamSkills = card.strength.slider;
  menu.ownSkillsLabel = card.strength.value;

  // Sits on the row of controls and not on the page's root. Adding it does more than serve the two
  // buttons: its onStart() also loads the gym values.
  auto& shortcuts = card.controls.object().add<SetupMyPlayerValues>();
  secondaryButton(card.controls, "Kit", HANDLER(shortcuts, editPlayerButton), {.icon = "shirt", .width = kFill});
  iconButton(card.controls, "power", HANDLER(shortcuts, playerGymButton));
}

void addOpponentCard(ui::Widget& parent, Menu& menu) {
  const TeamCard card = addTeamCard(parent, "Opponent", kSky);
  menu.team2Flag = card.crest;
  menu.team2Name = card.name;
  menu.opponentTeamSkills = card.strength.slider;
  menu.opponentSkillsLabel = card.strength.value;

  auto& rank = ui::column(card.controls, {.width = kFill, .height = kTouchSize, .justify = Align::Center});
  text(rank, "Rank", sized(kCaption, 18));
  menu.RankLabel = text(rank, "", sized(kFigure, 34));

  // The arrows lie over the rank, with a spacer driving them to the two ends. The rank therefore
  // keeps its place when they are hidden, as they are outside a quick match.
  auto& arrows = ui::row(rank, kOverParent);
  menu.PlayerChangeButtons = arrows.object();
  // "Up" goes to the team number below and "down" to the one above, which is why they carry these
  // icons.
  iconButton(arrows, "previous", HANDLER(menu, buttonUpClicked));
  ui::spacer(arrows);
  iconButton(arrows, "next", HANDLER(menu, buttonDownClicked));

  // Added to the panel itself, after the row of controls. The price of 0 stands until
  // updateEnemyPrice() writes one.
  const TextButton buy = priceButton(card.panel, 0, HANDLER(menu, buyButtonClicked));
  menu.buyButtonWidget = buy.object;
  menu.playerPriceLabel = buy.label;
}

// The two models get the same turn with opposite signs, 22 and -22 degrees, and so face each
// other.
void addPlayers(ui::Widget& parent, Menu& menu) {
  auto& duel = ui::row(parent, {.width = kFill, .height = kFill, .gap = 32, .justify = Align::Center});
  ownPlayerView(duel, kModelLayout, kTurnDegrees);
  PlayerView& opponent = playerView(duel, kModelLayout, kSky);
  // Wears the same kit that SetTeamUniform() gives new textures, so a change of opponent needs no
  // new model.
  opponent.show({.kit = art::opponentKit(), .shirtNumber = 9, .look = 4}, -kTurnDegrees);
  menu.enemyPlayerPool = opponent.spot();
  popIn(ui::add<ui::Sprite>(duel, "versus", ui::Layout{.width = 190, .height = 190, .floating = true}));
}

void addLineUpButton(ui::Widget& parent, Menu& menu) {
  const TextButton lineUp = secondaryButton(parent, "Line-up", HANDLER(menu, openPlayerSubstitutionMenu),
                                            {.icon = "team", .width = kCardWidth});
  // Hangs on the button's face and so belongs to the button. The menu shows it only while the own
  // team's strength is 0.6 or less.
  auto& warning = ui::add<ui::Sprite>(
      lineUp.face, "alert",
      ui::Layout{.width = 40, .height = 40, .anchor = Anchor::TopRight, .offset = {12, -14}, .floating = true});
  pulse(warning);
  menu.pointer = warning.object();
}

// Both buttons go round at the ends of the range, so neither has to be disabled.
void addClockPicker(ui::Widget& parent, Menu& menu) {
  auto& row = ui::row(parent, {.gap = kSpaceS});
  iconButton(row, "minus", HANDLER(menu, decreaseTime));
  auto& plate = box(row, rounded(kPanelBox, 16),
                    {.width = 340, .height = kTouchSize, .flow = ui::Flow::Row, .gap = 10, .padding = {kSpaceM, 0}});
  paragraph(plate, "Clock speed", kCaption);
  // The fixed width keeps the rest of the plate from shifting when the number changes.
  menu.timeLabel = text(plate, "", tinted(sized(kFigure, 40), kLime), {.width = 36});
  box(plate, {.fill = kMuted.withAlpha(0.3F)}, {.width = 2, .height = 36});
  icon(plate, "clock", 28, kMuted);
  menu.durationLabel = text(plate, "", kFigure);
  iconButton(row, "plus", HANDLER(menu, increaseTime));
}

void addStartButton(ui::Widget& parent, Menu& menu) {
  const TextButton start =
      mainButton(parent, "Play", HANDLER(menu, startMatchButtonClicked), {.icon = "play", .width = kCardWidth});
  // Shown at first to point out the button. The menu hides it three seconds after the start.
  menu.hand = addPointingHand(start.face).object();
}

}  // namespace

void buildVersusMenu(Object& root) {
  auto& menu = root.add<Menu>();
  const Page screen = page(root, {.title = "Match day", .back = HANDLER(menu, backButtonClicked)});
  screen.body.layout.gap = kSpaceS;
  // The order of these three calls is the order on the page, with the players between the cards.
  addOwnCard(screen.body, menu);
  addPlayers(screen.body, menu);
  addOpponentCard(screen.body, menu);

  addLineUpButton(screen.footer, menu);
  // The spacers on both sides, with outer buttons of the same width, hold the clock in the middle
  // of the footer.
  ui::spacer(screen.footer);
  addClockPicker(screen.footer, menu);
  ui::spacer(screen.footer);
  addStartButton(screen.footer, menu);
}

}  // namespace dunmarra
