/*
 * Builds the object trees of two older screens. Each builder adds the component to the root first,
 * because the widgets made after it are stored in its handles or call its methods when pressed.
 */
#include "match/legacy/screens/remove_ads_dialog.h"
#include "match/legacy/screens/summary_menu_manager.h"
#include "match/ui/screens/result_page.h"

namespace dunmarra {

using namespace theme;

void buildSummaryPanel(Object& root) {
  auto& menu = root.add<SummaryMenuManager>();
  const Page screen = page(root, {.layer = {.modal = true}});
  auto& card = panel(screen.body, {.width = kMatchCardWidth, .height = 380, .padding = kSpaceL});
  menu.background = card.object();
  menu.title = text(card, "", sized(kHero, 64));
  auto& content = ui::column(card, {.width = kFill, .gap = kSpaceL});
  popIn(content);
  // The score and the button lie inside this column but the title does not, so `Awakes` can hide
  // them while the title stays in view.
  menu.content = content.object();
  menu.score = scoreboard(content);
  mainButton(content, "Continue", HANDLER(menu, continueButtonClicked));
}

void buildRemoveAdsDialog(Object& root) {
  auto& offer = root.add<RemoveBreakTimeVideoDialogListener>();
  const Dialog sheet =
      dialog(root, {.title = "Remove ads", .close = HANDLER(offer, closeDialogButtonClicked), .bounces = true});
  showpiece(sheet.body, "remove_ads", 200);
  paragraph(sheet.body, "Play on without a video at half time.");
  mainButton(sheet.buttons, "Buy", HANDLER(offer, confirmPurchaseButtonClicked), {.icon = "cart"});
}

}  // namespace dunmarra
