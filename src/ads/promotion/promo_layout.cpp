/*
 * Builds the two cross-promotion overlays, one for a picture and one for a video, around a shared
 * frame. promoFrame makes the widget, the screen and the caption row; each builder then adds its
 * medium and texts and gives its component handles to them. The visit handler sits on both the
 * screen and the store button, so a tap on either does the same.
 */
#include "ads/ad_frame.h"
#include "ads/promotion/promo_image.h"
#include "ads/promotion/promo_video.h"
#include "platform/scene/game_hold.h"

namespace dunmarra {
namespace {

using namespace theme;

struct PromoFrame {
  Object& widget;
  /// Shows the medium, whatever its shape, and leads to the store.
  ui::Panel& screen;
  /// A row under it, which ends in the store button.
  ui::Widget& caption;
};

PromoFrame promoFrame(Object& root, const ui::Handler& visit, const ui::Handler& close) {
  constexpr float kWidth = 864;
  Object& widget = root.addChild("Widget");
  // Sits on the widget and not on the root, because the widget is what the components switch on
  // and off.
  widget.add<GameHold>();
  const AdFrame frame = adFrame(widget, "Ad");
  adCloseButton(frame.top, close);

  auto& sheet = panel(frame.body, {.gap = kSpaceS, .padding = kSpaceS + kSpaceXS});
  // The screen is 16:9, so 864 wide makes it 864 * 9 / 16 = 486 high.
  auto& screen = box(sheet, {.fill = kNight}, {.width = kWidth, .height = kWidth * 9 / 16});
  screen.object().add<ui::Button>(ui::ButtonOptions{.tap = visit});
  auto& line = ui::row(sheet, {.width = kWidth, .gap = kSpaceM});
  auto& caption = ui::row(line, {.width = kFill, .gap = kSpaceM});
  primaryButton(line, "Get the game", visit, {.icon = "download", .name = "getPromotedGame"});
  return {widget, screen, caption};
}

}  // namespace

void buildPromoImage(Object& root) {
  auto& ad = root.add<UILoadTexture>();
  const PromoFrame frame = promoFrame(root, HANDLER(ad, openUrl), HANDLER(ad, exitCrossPromotion));
  // onCreate switches this widget off, so the handle has to be set before that runs.
  ad.crossAdWidget = frame.widget;
  // Has no texture yet; LoadSprite sets it once a picture has been decoded.
  ad.crossPromoTexture = ui::add<ui::Picture>(frame.screen, nullptr, kOverParent);
  ad.crossIconTexture = ui::add<ui::Picture>(frame.caption, nullptr, ui::Layout{.width = 64, .height = 64});
  ad.gameNameTitle = text(frame.caption, "", aligned(kTitle, Align::Start), {.width = kFill});
}

void buildPromoVideo(Object& root) {
  auto& ad = root.add<VideoDownloader>();
  const PromoFrame frame = promoFrame(root, HANDLER(ad, downloadGame), HANDLER(ad, disableAd));
  ad.videoAdWidget = frame.widget;
  ad.videoPlayer = frame.widget.add<VideoPlayer>();
  // Shows when the video no longer plays.
  icon(frame.screen, "games", 160, kNavyLight);
  // Has to come after the icon, or the icon would cover the video.
  ui::add<ui::Picture>(frame.screen, ad.videoPlayer->texture(), kOverParent);
  text(frame.caption, "More from the makers of Dunmarra", aligned(kHeading, Align::Start), {.width = kFill});
  ad.loadingTimeText = text(frame.caption, "", kNote);
}

}  // namespace dunmarra
