/*
 * Lays out the final dialog and hands its labels to the FinalDialog, whose award fills in the text
 * and the amount.
 */
#include "art/theme/theme.h"
#include "competitions/shared/final_dialog.h"
#include "frontend/widgets/menu_widgets.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {

using namespace theme;

void buildFinalDialog(FinalDialog& menu, std::string_view title, std::string_view picture) {
  // In the victory scene the sheet is 460 wide and stands aside to leave the champions in view;
  // elsewhere it is 600.
  const bool besideCelebration = scene::name() == scenes::kVictoryScene;
  const Dialog sheet = dialog(menu.object(), {.title = title,
                                              .close = HANDLER(menu, closeButtonClicked),
                                              .width = besideCelebration ? 460.0F : 600.0F,
                                              .bounces = true,
                                              .aside = besideCelebration});
  showpiece(sheet.body, picture, 200);
  sheet.body.layout.padding.top = 0;
  menu.descriptionLabel = paragraph(sheet.body, "", sized(kBody, 26));

  auto& prize = well(sheet.body, {.width = kFill, .padding = kSpaceS});
  auto& coins = coinAmount(prize, 0, 60);
  coins.layout.minWidth = 100;
  // Needed by award, which fetches this script from the coin label's object to set its end value.
  coins.object().add<NGUICountingLabelScript>().endingAnimation = true;
  menu.coinLabel = coins;
  mainButton(sheet.buttons, "OK", HANDLER(menu, okButtonClicked));
}

}  // namespace dunmarra
