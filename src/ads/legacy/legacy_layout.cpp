/*
 * Builds the widget trees of three ad screens and registers each builder under its template name.
 * A builder puts a listener component on the root, lays out the widgets and hands the listener
 * handles to those it must later move, hide or recolour. Taps go back to the same listener through
 * HANDLER. Those handles are the only link between layout and behaviour, so a widget that is
 * renamed or moved here must still be assigned.
 */
#include "ads/legacy/legacy_layout.h"

#include "ads/legacy/old_rate_dialogs.h"
#include "ads/legacy/sliding_menu.h"
#include "ads/promotion/more_games_button.h"
#include "ads/rating/rate_layout.h"
#include "art/theme/theme.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using namespace theme;

void addMoreGamesButtons(ui::Widget& sheet) {
  auto& moreGames = sheet.object().add<MoreGamesButtonManager>();
  const TextButton all =
      primaryButton(sheet, "See them all", HANDLER(moreGames, MoreGamesButtonClicked), {.width = kFill});
  moreGames.notificationsCountLabel = cornerBadge(all.face, "");

  // The promoted game comes from the stored settings and not from the code, so this second button
  // can be absent.
  const std::string promoted = settings::text("adDefaults.promoPackage");
  if (promoted.empty()) return;
  secondaryButton(sheet, "Our newest game", {}, {.width = kFill, .name = "promotedGame"})
      .object.add<OpenUrlOnButtonClick>(promoted);
}

void buildSlidingMenu(Object& root) {
  // Just narrower than the distance by which the closed panel stands left of the screen.
  constexpr float kWidth = 330;
  // The manager's onCreate closes the menu at once and uses both round buttons, the shade, the
  // knob's arrow and the sliding row. Those handles must be set by the time it runs.
  auto& menu = root.add<MoreGamesSlidingMenuManager>();
  auto& shade = root.addChild("Shade").add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Popup, .modal = true});
  box(shade, {.fill = kNight.withAlpha(0.7F)}, kOverParent);
  menu.transparentBackgroudImage = shade.object();

  // The panel is a layer beside the shade and not inside it, so switching the shade off leaves the
  // knob on the screen.
  auto& layer = root.addChild("Panel").add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Popup});
  // The row holds the sheet and then the knob, and it is the row that slides, so the knob travels
  // with the sheet. `contents` is the sheet alone, which lets it be switched off while the knob
  // stays.
  auto& drawer = ui::row(layer, {.anchor = Anchor::Left, .gap = kSpaceM});
  menu.slidingBackground = drawer.object();
  auto& sheet = titledPanel(ui::group(drawer, {.width = kWidth}), "More games", {.width = kFill});
  menu.contents = sheet.object();
  icon(sheet, "games", 150, kSky);
  addMoreGamesButtons(sheet);
  auto& others = ui::row(sheet, {.height = kTouchSize, .gap = kSpaceM});
  menu.facebookButton = iconButton(others, "like", HANDLER(menu, facebookButtonClicked)).object;
  menu.rateUsButton = iconButton(others, "star_icon", HANDLER(menu, rateusButtonClicked)).object;
  // Takes the picture and not the button, so only the arrow turns.
  menu.knobArrowSprite = iconButton(drawer, "next", HANDLER(menu, knobArrowButtonClicked)).icon.object();
}

void buildRateUsMenu(Object& root) {
  auto& menu = root.add<RateUsMenuListener>();
  const Dialog box = dialog(root, {.title = "Rate the game"});
  paragraph(box.body, "How do you like Dunmarra?", sized(kBody, 28));
  // rate() compares positions in this list with the index of the tapped star, so the list must
  // keep the order of the stars.
  menu.stars = ratingStars(box.body, "star", HANDLER(menu, rate));
  menu.sheet = box.box.object();
  menu.btn = secondaryButton(box.buttons, "Later", HANDLER(menu, LaterButtonClicked),
                             {.width = 220, .key = input::Key::Escape})
                 .object;
}

// The manager needs no handles here, as it touches nothing but the clock and the screen itself.
void buildRateSupportMenu(Object& root) {
  auto& menu = root.add<IOSRateMenuSupportManager>();
  const Dialog box = dialog(root, {.title = "Thank you"});
  stars(box.body, 5, 64, 5);
  paragraph(box.body, "Your rating helps others to find the game.");
  mainButton(box.buttons, "OK", HANDLER(menu, okButtonCLicked), {.width = 240});
}

}  // namespace

void registerLegacyAdScreens() {
  scene::registerTemplate(templates::kMoreGamesSlidingMenu, buildSlidingMenu);
  scene::registerTemplate(templates::kRateUsMenu, buildRateUsMenu);
  scene::registerTemplate(templates::kRateMenuSupport, buildRateSupportMenu);
}

}  // namespace dunmarra
