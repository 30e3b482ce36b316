/*
 * Builds the bracket's page and the page at the end of a tournament match. Flags and values start
 * blank and are stored in the menu's handles for its onStart to fill. Parts that may not suit the
 * state of the tournament, such as the padlock of a reached round or the button for the next
 * match, are built all the same and destroyed there.
 */
#include "competitions/legacy/tournament/tournament_menus.h"
#include "competitions/shared/widgets.h"
#include "match/ui/screens/result_page.h"

namespace dunmarra {
namespace {

using namespace theme;

// Returns the label of the value, not the box, because only the value changes later.
ui::Label& addFact(ui::Widget& row, std::string_view caption) {
  auto& fact = well(row, {.width = 130, .gap = 1, .padding = kSpaceS});
  text(fact, caption, sized(kCaption, 18), {.width = kFill});
  return text(fact, "", sized(kFigure, 32));
}

TorunamentLevelsMenuManager::Round addRound(ui::Widget& list) {
  auto& row = box(list, kRowBox,
                  {.width = kFill, .height = kFill, .flow = ui::Flow::Row, .gap = kSpaceM, .padding = {kSpaceM, 0}});
  auto& flag = icon(row, "", 84);
  auto& title = text(row, "", aligned(sized(kHeading, 32), Align::Start), {.width = kFill});
  auto& team = addFact(row, "Team");
  auto& skill = addFact(row, "Skill");
  // Hangs on the flag, so it covers a corner instead of taking a place in the row. Its object is
  // kept because a reached round destroys it.
  auto& padlock = icon(flag, "padlock", 44);
  padlock.layout.anchor = Anchor::BottomRight;
  return {flag, title, team, skill, padlock.object()};
}

}  // namespace

void buildTournamentMenu(Object& root) {
  constexpr float kHeight = 510;
  constexpr float kArrowRoom = 72;
  auto& menu = root.add<TorunamentLevelsMenuManager>();
  const Page screen = page(root, {.title = "Tournament", .back = HANDLER(menu, backButtonClicked)});

  auto& poster = banner(screen.body, Hue::Teal, {.width = 380, .height = kHeight, .justify = Align::Center});
  showpiece(poster, "trophy", 260);
  text(poster, "Next match", tinted(kCaption, kPale));
  menu.matchTitleLabel = text(poster, "", kTitle, {.width = kFill});

  auto& list = panel(screen.body,
                     {.width = 800, .height = kHeight, .gap = 12, .padding = {kArrowRoom, kSpaceM, kSpaceM, kSpaceM}});
  for (auto& round : menu.rounds) round = addRound(list);
  // Floating keeps the arrow out of the column of rows. The menu later makes it a child of the
  // current round's flag with its local place kept, so the offset of 72 then counts from that
  // flag.
  const ui::Layout besideFlag{
      .width = 48, .height = 48, .anchor = Anchor::Left, .offset = {-kArrowRoom, 0}, .floating = true};
  menu.arrowPointingCurrentMatch = ui::add<ui::Sprite>(list, "play", besideFlag, kLime).object();

  mainButton(screen.footer, "Play", HANDLER(menu, nextButtonClicked), {.icon = "play"});
}

void buildTournamentMatchEnd(Object& root) {
  auto& menu = root.add<TournamentMatchEndMenuManager>();
  const Page screen = page(root, {});
  const MatchCard card = matchCard(screen);
  screen.title.setKey("Tournament");
  menu.menuTitleLabel = card.headline;

  const ScoreLine score = scoreLine(card.surface, 190);
  menu.goalsLabel = score.goals;
  menu.team1Label = score.own.code;
  menu.team1Sprite = score.own.sprite;
  menu.team2Label = score.other.code;
  menu.team2Sprite = score.other.sprite;

  dangerButton(screen.footer, "Quit", HANDLER(menu, quitButtonClicked), {.icon = "quit", .key = input::Key::Escape});
  ui::spacer(screen.footer);
  secondaryButton(screen.footer, "Play again", HANDLER(menu, restartButtonClicked), {.icon = "restart"});
  const TextButton next = mainButton(screen.footer, "Next match", HANDLER(menu, nextMatchButtonClicked));
  const ui::Layout overButton{.width = 44, .height = 44, .anchor = Anchor::Top, .offset = {0, -48}, .floating = true};
  menu.nextMatchButton = next.object;
  // Hangs on the button's face and not on the footer, so it keeps its place above the button.
  menu.nextMatchPointer = ui::add<ui::Sprite>(next.face, "arrow_down", overButton, kLime).object();
}

}  // namespace dunmarra
