/*
 * Builds the line-up screen: the pitch on one side and, beside it, three panels that share one
 * group. The three components go on the same root, since they find one another through
 * `object().get`. The functions here create empty widgets and store them in the components'
 * handles; `OnGameRefresh` and `SetupValues` fill them later, and `showPanel` decides which of the
 * three panels is active.
 */
#include "art/theme/theme.h"
#include "frontend/squad/pitch_diagram.h"
#include "frontend/squad/skills_menu.h"
#include "frontend/widgets/readouts.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kSideWidth = 430;
// Shared by the panels and boxes that should take all the room their parent has left.
const ui::Layout kWholeSide{.width = kFill, .height = kFill, .gap = 12};

// Slider and label are stored as a pair, because a refresh sets both from the same average over
// the starters.
void addTeamSummary(ui::Widget& parent, PlayerLineUpManager& lineUp) {
  auto& surface = panel(parent, {.width = kFill, .flow = ui::Flow::Row, .padding = {kSpaceM, 12, 20, 12}});
  lineUp.teamFlag = icon(surface, "", 80);
  const Bar average = bar(surface, "Team skill");
  average.value.style.size = 36;
  lineUp.AverageTeamSkills = average.slider;
  lineUp.averageLabel = average.value;
}

// Shares its place in the column with the legend. `advise` shows this box for a text that is not
// empty and the legend otherwise, so just one of them is active after each call.
void addAdvice(ui::Widget& parent, PlayerLineUpManager& lineUp) {
  auto& surface = box(parent, hueBox(Hue::Navy), kWholeSide);
  surface.layout.flow = ui::Flow::Column;
  surface.layout.gap = kSpaceM;
  surface.layout.padding = {kSpaceM, kSpaceM, kSpaceM, kSpaceS};
  decoration(surface, "glow", kSky.withAlpha(0.4F));
  popIn(surface);
  lineUp.TeamManager = surface.object();

  auto& bubble = box(surface, {.fill = kWhite, .radius = kRadius, .border = kNavy, .borderWidth = 3},
                     {.width = kFill, .flow = ui::Flow::Row, .gap = 12, .padding = {20, 12, 12, kSpaceM}});
  decoration(bubble, "bubble_tail", kWhite, {.width = 28, .height = 32, .anchor = Anchor::Bottom, .offset = {-70, 23}})
      .object()
      .setEulerAngles({0, 0, 90});
  lineUp.managerAdvice = paragraph(bubble, "", aligned(tinted(sized(kBody, 23), kNavy), Align::Start));
  // Closing the advice means advising an empty text, which brings up the legend instead.
  iconButton(bubble, "check", HANDLER(lineUp, ResponseToTeamManager));
  ui::add<ui::Sprite>(surface, "manager", ui::Layout{.width = kFill, .height = kFill});
}

void addLegend(ui::Widget& parent, PlayerLineUpManager& lineUp) {
  struct Sign {
    std::string_view icon;
    Color color;
    std::string_view meaning;
  };
  // The icons have to match the ones the pitch uses: `showStarters` sets "battery" or "alert" on
  // each starter, and the red marker in the pitch diagram carries "swap". A change there needs the
  // same change here.
  constexpr Sign kSigns[] = {{"hand", kWhite, "Tap a player to replace him"},
                             {"battery", kWhite, "Fit to play"},
                             {"alert", kWhite, "Tired"},
                             {"swap", kRed, "Should be substituted"}};
  auto& surface = panel(parent, kWholeSide);
  lineUp.legend = surface.object();
  for (const Sign& sign : kSigns) {
    auto& row = well(surface, {.width = kFill, .height = kFill, .flow = ui::Flow::Row, .padding = {kSpaceM, 0}});
    icon(row, sign.icon, 44, sign.color);
    paragraph(row, sign.meaning, aligned(kBody, Align::Start));
  }
}

// The column itself is the handle that `showPanel` switches, so the summary, advice, legend and
// the button below them come and go together.
void addStartersPanel(ui::Widget& parent, PlayerLineUpManager& lineUp) {
  auto& column = ui::column(parent, {.width = kFill, .height = kFill, .gap = kSpaceM});
  lineUp.lineUpManager = column.object();
  addTeamSummary(column, lineUp);
  addAdvice(column, lineUp);
  addLegend(column, lineUp);
  mainButton(column, "Continue", HANDLER(lineUp, BackButtonClicked), {.width = kFill});
}

/// Fills a row: the crest with the team's code, the number and name over the fitness bar, and the percentage.
SquadRow addSquadRow(ui::Widget& row) {
  SquadRow widgets;
  auto& team = ui::column(row);
  widgets.flag = icon(team, "", 48);
  // These rows have room for the team, so the handle is set and `SquadRow::show` writes to it. The
  // tokens on the pitch leave it empty, which is why `show` tests it first.
  widgets.team = text(team, "", tinted(sized(kFigure, 16), kMuted));

  auto& middle = ui::column(row, {.width = kFill, .gap = kSpaceXS});
  auto& line = ui::row(middle, {.width = kFill, .gap = kSpaceS});
  widgets.number = text(line, "", aligned(tinted(sized(kFigure, 28), kSky), Align::Start), {.width = 32});
  widgets.name = text(line, "", aligned(sized(kFigure, 28), Align::Start), {.width = kFill});
  widgets.fitness = meter(middle, kLime, {.width = kFill, .height = 12});
  widgets.percentage = text(row, "", sized(kFigure, 34), {.width = 76});
  return widgets;
}

Object& addSubstitutesPanel(ui::Widget& parent, SubstitutePlayersList& list) {
  auto& surface = titledPanel(parent, "Substitutes", kWholeSide);
  // The squad list holds the starters first, so the substitutes begin at `kStarters`. The loop
  // variable is a reference because the handles must end up in `list.subPlayers` and not in a
  // copy.
  for (int index = squad::kStarters; SquadRow & widgets : list.subPlayers) {
    // The row's name is the player's index in the whole squad, not in this panel.
    // `selectedSubPlayer` turns it back into a number with `std::stoi`, so it must stay a plain
    // number.
    auto& row = listRow(surface, {.tap = HANDLER(list, selectedSubPlayer), .name = std::to_string(index++)}, kFill);
    widgets = addSquadRow(row);
    icon(row, "next", 24, kMuted);
  }
  return surface.object();
}

// Returns the slider and its figure together, as the skills panel sets both from one value: 65
// points put the bar at 0.65 and the label at 65.
PlayerSkillsManager::SkillBar addSkill(ui::Widget& parent, std::string_view caption, Color color) {
  const Bar skill = bar(ui::group(parent, {.width = kFill, .height = kFill}), caption, color);
  return {skill.slider, skill.value};
}

void addSkillPack(ui::Widget& parent, PlayerSkillsManager& skills) {
  auto& offer = well(parent, {.width = kFill, .flow = ui::Flow::Row, .padding = {kSpaceM, 10, 12, 14}});
  // The whole offer is the handle, so the words and the price disappear along with the button when
  // the player has no room to improve.
  skills.upgradeButton = offer.object();
  auto& words = ui::column(offer, {.width = kFill});
  text(words, "Skill pack", aligned(sized(kHeading, 24), Align::Start), {.width = kFill});
  paragraph(words, "+10 to every skill", aligned(sized(kNote, 18), Align::Start));
  // `upgradePack` charges this same constant, which keeps the price on the button equal to the
  // price paid.
  const TextButton buy = priceButton(offer, squad::kSkillPackPrice, HANDLER(skills, upgradePack), {.width = 156});
  // Has a handle of its own, because the hand is shown by the player's fitness and the offer by
  // his room to improve.
  skills.pointer = addPointingHand(buy.face).object();
}

Object& addSkillsPanel(ui::Widget& parent, PlayerSkillsManager& skills) {
  auto& column = ui::column(parent, {.width = kFill, .height = kFill, .gap = kSpaceM});
  auto& surface = panel(column, {.width = kFill, .height = kFill, .gap = kSpaceS});
  // A single row that is filled again for each substitute who is chosen, unlike the list, which
  // has a row for each.
  skills.subPlayers = addSquadRow(
      box(surface, kMarkedBox, {.width = kFill, .height = 88, .flow = ui::Flow::Row, .gap = 12, .padding = {12, 0}}));
  auto& swap = ui::row(surface, {.gap = kSpaceS});
  icon(swap, "swap", 24, kLime);
  skills.replaces = text(swap, "", tinted(kNote, kPale), {.maxWidth = 360});

  skills.agression = addSkill(surface, "Aggression", kRed);
  skills.dribling = addSkill(surface, "Dribbling", kSky);
  skills.physical = addSkill(surface, "Physical", kGold);
  skills.ballControl = addSkill(surface, "Ball control", kLime);
  addSkillPack(surface, skills);

  // This button and the unlock button below it take turns: `SetupValues` activates this one for an
  // unlocked player and the other for a locked one.
  skills.buyButton =
      mainButton(column, "Substitute", HANDLER(skills, substitutePlayer), {.icon = "swap", .width = kFill}).object;
  // The price of 0 only fills the label until `SetupValues` writes the chosen player's own price
  // through `skills.price`.
  const TextButton unlock = priceButton(column, 0, HANDLER(skills, unlockPlayerNow), {.width = kFill});
  // Takes the label's colour, so icon and price match whatever style the price button has.
  icon(unlock.face, "unlock", 30, unlock.label.style.color);
  skills.lockButton = unlock.object;
  skills.price = unlock.label;
  return column.object();
}

}  // namespace

void buildLineUpMenu(Object& root) {
  // The components come before the widgets, because the handlers and the handles set below refer
  // to them.
  auto& lineUp = root.add<PlayerLineUpManager>();
  auto& substitutes = root.add<SubstitutePlayersList>();
  auto& skills = root.add<PlayerSkillsManager>();
  // Modal, because after a match it lies over the HUD.
  const Page screen =
      page(root, {.title = "Line-up", .back = HANDLER(lineUp, BackButtonClicked), .layer = {.modal = true}});
  screen.body.layout.gap = kSpaceM;
  addPitchDiagram(screen.body, lineUp);

  // The three panels are laid in this one group and each fills it, so they cover the same place.
  // They are all built now, and `showPanel` later only switches their activity.
  auto& side = ui::group(screen.body, {.width = kSideWidth, .height = kFill});
  addStartersPanel(side, lineUp);
  lineUp.PlayerSwapManager = addSubstitutesPanel(side, substitutes);
  lineUp.PlayerSkillManager = addSkillsPanel(side, skills);
}

}  // namespace dunmarra
