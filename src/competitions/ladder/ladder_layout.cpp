/*
 * Builds the ladder's staircase screen, its match end and its final dialog. The staircase is a row
 * of steps with rising pillars, closed by a summit that shows the prize. The builders leave
 * crests, codes, marks and messages empty and store handles to them in the script, whose `onStart`
 * fills them through `LadderStep::show`.
 */
#include "competitions/ladder/ladder_endings.h"
#include "competitions/ladder/ladder_menu.h"
#include "competitions/shared/widgets.h"
#include "platform/scene/tween.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr float kCrestSize = 108;
constexpr float kLowestPillar = 98;
constexpr float kRise = 28;
constexpr float kTrophySize = 168;

BoxStyle pillarBox(Hue hue) {
  return rounded(hueBox(hue), kSmallRadius);
}

ui::Panel& addPillar(ui::Widget& parent, int step, Hue hue) {
  // Step 1 is 98 tall and step 8 is 98 + 7 * 28 = 294. The summit counts as step 9 and reaches
  // 322.
  const float height = kLowestPillar + kRise * static_cast<float>(step - 1);
  auto& pillar = box(parent, pillarBox(hue),
                     {.width = kFill, .height = height, .flow = ui::Flow::Column, .gap = 2, .padding = kSpaceS});
  decoration(pillar, "sheen", kWhite.withAlpha(0.4F));
  return pillar;
}

LadderStep& addStep(ui::Widget& stairs, int number) {
  auto& step = ui::add<LadderStep>(stairs, ui::Layout{.width = kFill, .flow = ui::Flow::Column, .gap = kSpaceXS});
  auto& top = ui::group(step);
  // Starts out clear; `show` colours it for the step where the run stands.
  step.halo = decoration(top, "glow", kClear, {.width = kCrestSize * 2, .height = kCrestSize * 2});
  step.flag = icon(top, "", kCrestSize);

  auto& pillar = addPillar(step, number, Hue::Navy);
  step.pillar = pillar;
  step.code = text(pillar, "", sized(kTitle, 30));
  // Takes up the free height, so the code stays at the top of the pillar and the number at its
  // foot, however tall the pillar is.
  ui::spacer(pillar);
  auto& foot = ui::row(pillar, {.gap = kSpaceS});
  text(foot, "", sized(kTitle, 38)).setNumber(number);
  step.mark = icon(foot, "", 38);
  return step;
}

void addSummit(ui::Widget& stairs, SuddenDeathTournamentScript& menu) {
  auto& summit = ui::column(stairs, {.width = 184});
  auto& top = ui::group(summit, {.height = kTrophySize - kSpaceS});
  auto& shining = ui::group(top);
  showpiece(shining, "trophy", kTrophySize);
  // Only the shining version is switched on and off. The plain trophy added next stays visible
  // whatever the progress.
  menu.cup = shining.object();
  icon(top, "trophy", kTrophySize);

  auto& pillar = addPillar(summit, ladder::kSteps + 1, Hue::Purple);
  // The summit has no spacer like the steps, so its contents are centred instead.
  pillar.layout.justify = Align::Center;
  icon(pillar, "100 coins", 130);
  paragraph(pillar, "Winning prize", tinted(kCaption, kPale));
  coinAmount(pillar, GameConstants::coinsToWinSuddenDeathTournament, 44);
}

/// In the corner that the staircase leaves free.
void addSummary(ui::Widget& stage, SuddenDeathTournamentScript& menu) {
  auto& card = well(stage, {.width = 620, .height = 148, .anchor = Anchor::TopLeft, .flow = ui::Flow::Row});
  menu.ownFlag = icon(card, "", 116);
  menu.message = text(card, "", wrapping(aligned(kHeading, Align::Start)), {.width = kFill, .height = kFill});
  auto& count = ui::column(card, {.width = 150});
  menu.totalKOTeamsLabel = text(count, "", tinted(sized(kFigure, 60), kLime));
  paragraph(count, "Teams beaten", tinted(kCaption, kPale));
}

}  // namespace

// Call it once for each step: the pulse below never ends, and a second call would start another on
// the same crest.
void LadderStep::show(std::string_view team, State state) {
  struct Look {
    Hue hue;
    std::string_view mark;
    Color crestTint;
  };
  // In the order of `State`, whose value is the index. A new state needs its look at the same
  // place, or `at` throws.
  static constexpr std::array<Look, 4> kLooks{{{Hue::Green, "check", kWhite},
                                               {Hue::Orange, "ball", kWhite},
                                               {Hue::Red, "close", kWhite},
                                               {Hue::Navy, "padlock", rgb(0xAEB6CC)}}};
  const Look& look = kLooks.at(static_cast<size_t>(state));
  flag->setSpriteName(team);
  flag->color = look.crestTint;
  code->setText(team);
  pillar->style = pillarBox(look.hue);
  mark->setSpriteName(look.mark);

  // Beaten and locked steps are finished here. The other two mark where the run stands and get the
  // gold halo and the pulse.
  if (state != State::Next && state != State::Lost) return;
  halo->color = kGold;
  // The crest swells by 5 percent in 0.6 seconds and shrinks back, and goes on doing so even while
  // game time is slowed or stopped.
  tween::scaleTo(
      flag->object(), {1.05F, 1.05F, 1},
      {.seconds = 0.6F, .ease = tween::Ease::Linear, .loop = tween::Loop::PingPong, .ignoreTimeScale = true});
}

void buildLadderMenu(Object& root) {
  auto& menu = root.add<SuddenDeathTournamentScript>();
  const Page screen = page(root, {.title = "Knock-out", .back = HANDLER(menu, backButtonClicked)});

  auto& stage = board(screen.body, rgb(0x8E1446), rgb(0x1E0F38));
  // Aligned at the end, so that all pillars stand on one ground line and their different heights
  // read as stairs.
  auto& stairs = ui::row(stage, {.width = kFill, .height = kFill, .gap = kSpaceS, .align = Align::End});
  // Steps count from 1 and the array from 0.
  for (int step = 1; step <= ladder::kSteps; ++step) menu.steps[step - 1] = addStep(stairs, step);
  addSummit(stairs, menu);
  addSummary(stage, menu);
  // The label stays empty here, as its text depends on the progress.
  menu.nextLabel = mainButton(screen.footer, "", HANDLER(menu, nextButtonClicked), {.icon = "play"}).label;
}

void buildLadderMatchEnd(Object& root) {
  auto& menu = root.add<TournamentPostMatchSummary>();
  // The shared layout receives the price and the handler of a replay, as both differ between
  // competitions.
  buildCompetitionMatchEnd(menu, {GameConstants::coinsToRestartSuddenDeathMatch, HANDLER(menu, restartButtonClicked)});
}

void buildLadderFinalDialog(Object& root) {
  buildFinalDialog(root.add<koFinalDialogueListener>(), "Knock-out", "tile_ladder");
}

}  // namespace dunmarra
