/*
 * Builds the page that offers coins for a video, with a picture on one side and the terms, the
 * amount and the button on the other. The listener is added before the widgets, because the
 * handlers of the back button and the video button are bound to it.
 */
#include "ads/startup/plugin_call_back_manager.h"
#include "art/theme/theme.h"
#include "frontend/store/earn_coins_menu.h"

namespace dunmarra {

using namespace theme;

void buildEarnCoinsMenu(Object& root) {
  auto& menu = root.add<EarnCoinsMenuListener>();
  const Page screen = page(root, {.title = "Earn coins", .back = HANDLER(menu, backButtonClicked)});

  auto& offer = panel(screen.body, {.width = 1040, .flow = ui::Flow::Row, .gap = kSpaceXL, .padding = kSpaceXL});
  offer.style = hueBox(Hue::Purple);
  decoration(offer, "sheen", kWhite);
  showpiece(ui::group(offer, {.width = 480, .height = 420}), "tile_video", 400);

  auto& terms = panel(offer, {.width = kFill, .gap = kSpaceL, .padding = kSpaceXL});
  paragraph(terms, "Free coins", sized(kTitle, 48));
  paragraph(terms, "Watch a short video and the coins are yours.", tinted(kBody, kPale));
  // Read from the constant of the ad callbacks, so the offer follows a change made there.
  coinAmount(terms, PluginCallBackManager::kRewardCoins, 80);
  mainButton(terms, "Watch video", HANDLER(menu, ShowRewardVideo), {.icon = "video", .width = kFill});
}

}  // namespace dunmarra
