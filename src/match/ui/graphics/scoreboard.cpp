/*
 * The two-team score bar, and the title of the match's mode. scoreboard() creates the widget and
 * then sets its handles to the crests and labels that it builds; onCreate writes the teams into
 * them, so they must be set by the time it runs. The score stays blank until showScore is called.
 */
#include "match/ui/graphics/scoreboard.h"

#include "frontend/widgets/readouts.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

using namespace theme;

/// One team's half, whose colour deepens towards the score.
ui::Panel& addHalf(ui::Widget& board, Color left, Color right, float height) {
  auto& half = box(board, {.fill = left, .fillEnd = right, .horizontalGradient = true, .radius = height * 0.14F},
                   {.width = kFill, .height = height * 0.72F, .flow = ui::Flow::Row, .gap = height * 0.1F});
  half.layout.padding = {height * 0.12F, 0};
  decoration(half, "sheen", kWhite.withAlpha(0.5F));
  return half;
}

}  // namespace

void Scoreboard::onCreate() {
  // Comes before the club's name is read below.
  GameConstants::loadMySelectedTeam();
  const std::string opponent = ControllerScript::getTeamNameInt(ControllerScript::team2);
  // The opponent's name is also the name of its crest's sprite, so the two must match exactly.
  team1flag->setSpriteName(ownCrest());
  team1Name->setText(GameConstants::getClubName());
  team2flag->setSpriteName(opponent);
  team2Name->setText(opponent);
}

void Scoreboard::showScore(int ownGoals, int otherGoals) {
  goalLabel->setText(fmt::format("{} - {}", ownGoals, otherGoals));
}

// At the default height of 132 the halves and the plate are about 95 high and the crests 124, so
// the crests stand out above and below. The plate is 211 wide, and the halves fill what is left.
Scoreboard& scoreboard(ui::Widget& parent, float height) {
  constexpr Color kBright = rgb(0x2F6FDB);
  constexpr Color kDeep = rgb(0x16326B);
  auto& board = ui::add<Scoreboard>(
      parent, ui::Layout{.width = kFill, .height = height, .flow = ui::Flow::Row, .gap = height * 0.06F});
  ui::TextStyle nameStyle = sized(kTitle, height * 0.26F);
  nameStyle.wrap = true;

  auto& own = addHalf(board, kBright, kDeep, height);
  board.team1flag = icon(own, "", height * 0.94F);
  board.team1Name = text(own, "", nameStyle, {.width = kFill, .height = kFill});

  auto& plate = box(board, {.fill = kWhite, .fillEnd = kPale, .radius = height * 0.14F},
                    {.width = height * 1.6F, .height = height * 0.72F, .padding = {kSpaceS, 0}});
  board.goalLabel = text(plate, "", tinted(sized(kFigure, height * 0.52F), kNavy), {.width = kFill});

  // The mirror of the own half: the colours are swapped and the name comes before the crest, so
  // both deep ends and both names lie next to the score.
  auto& other = addHalf(board, kDeep, kBright, height);
  board.team2Name = text(other, "", nameStyle, {.width = kFill, .height = kFill});
  board.team2flag = icon(other, "", height * 0.94F);
  return board;
}

std::string_view competitionTitle() {
  using enum GameConstants::GameMode;
  switch (GameConstants::mode) {
    case DAILY_CHALLENGE: return "Daily challenge";
    case SUDDEN_DEATH: return "Knock-out";
    case WORLDCUP: return "World cup";
    case LEAGUE: return "League";
    case TUTORIAL: return "Training";
    case MAP: return "Career";
    // Leaves the switch for the return below, which also answers for a value outside the enum.
    // With no default here, a compiler can warn when a new mode is not handled.
    case QUICK_MATCH: break;
  }
  return "Quick match";
}

}  // namespace dunmarra
