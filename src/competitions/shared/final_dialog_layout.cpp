#include "art/theme/theme.h"
#include "competitions/shared/final_dialog.h"
#include "frontend/widgets/menu_widgets.h"
#include "platform/scene/scene.h"

namespace dunmarra {

using namespace theme;

void buildFinalDialog(FinalDialog& menu) {
  const bool besideCelebration = scene::name() == "Victory Scene";
  const Dialog sheet = dialog(menu.object(), {.close = HANDLER(menu, closeButtonClicked),
                                              .width = besideCelebration ? 460.0F : 600.0F,
                                              .bounces = true,
                                              .aside = besideCelebration});
  menu.titleLabel = sheet.title;
  menu.flag = showpiece(sheet.body, "", 170);
  menu.descriptionLabel = paragraph(sheet.body, "", sized(kBody, 26));

  auto& prize = well(sheet.body, {.width = kFill, .padding = kSpaceS});
  auto& coins = coinAmount(prize, 0, 60);
  coins.layout.minWidth = 100;
  coins.object().add<NGUICountingLabelScript>().endingAnimation = true;
  menu.coinLabel = coins;
  mainButton(sheet.buttons, "OK", HANDLER(menu, okButtonClicked));
}

}  // namespace dunmarra
