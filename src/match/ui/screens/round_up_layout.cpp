/*
 * Builds the modal summary of both teams' figures and hands each widget to the
 * RoundUpMenuListener, which fills them in when it starts. It uses the shared match card without a
 * MatchResult, so no reward appears. One Continue button serves half time and the end of the match
 * alike.
 */
#include "match/ui/graphics/effects.h"
#include "match/ui/screens/result_page.h"
#include "match/ui/screens/round_up_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

// The delays grow by 0.1 seconds from row to row, so the rows slide in one after another from the
// top.
Comparison& addFigures(ui::Widget& parent, std::string_view caption, float delaySeconds) {
  Comparison& figures = comparison(parent, caption);
  for (const Handle<ui::Label>& label : {figures.ownLabel, figures.otherLabel}) label->style.size = 32;
  slideIn(figures, {0, -kSpaceL}, delaySeconds);
  return figures;
}

}  // namespace

void buildRoundUpMenu(Object& root) {
  auto& menu = root.add<RoundUpMenuListener>();
  const Page screen = page(root, {.backdrop = Backdrop::Clear, .layer = {.modal = true}});
  const MatchCard card = matchCard(screen);
  menu.currentRoundLabel = card.headline;
  menu.score = scoreboard(card.surface);

  auto& table = ui::column(card.surface, {.width = kFill, .gap = 12, .padding = {kSpaceXL, 0, kSpaceXL, kSpaceS}});
  menu.goals = addFigures(table, "Goals", 0.15F);
  menu.attacks = addFigures(table, "Attacks", 0.25F);
  menu.passes = addFigures(table, "Passes", 0.35F);
  menu.deaths = addFigures(table, "Injured players", 0.45F);
  menu.status = text(card.surface, "", tinted(sized(kBody, 20), kGold), {.width = kFill});
  // Hidden until announceInjuries has a text for it.
  menu.status->object().setActive(false);

  showKey(mainButton(screen.footer, "Continue", HANDLER(menu, continueButtonClicked), {.icon = "play"}));
}

}  // namespace dunmarra
