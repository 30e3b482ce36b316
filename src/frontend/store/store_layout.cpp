/*
 * Builds two screens: the store, with its packs, extras and quick buy offer, and the sheet that
 * confirms a test purchase. The builders put up the widgets and hand the changing ones to
 * StoreMenuListener, which fills and switches them later. Its onCreate() uses those handles
 * without checking them, so a widget dropped here must be dropped there too.
 */
#include "art/theme/theme.h"
#include "frontend/header/header_menu.h"
#include "frontend/store/store_menu.h"

namespace dunmarra {
namespace {

using namespace theme;

/// What the purchase sheet covers at the bottom of the screen.
constexpr float kSheetRoom = 290;

// The amount on the card is `pack.coins`, the same field that is credited after the purchase, so
// the two agree whatever the title or the picture says.
void addPack(ui::Widget& shelf, const CoinPack& pack, Hue hue, ui::Handler buy) {
  const Card offer = card(shelf, {.icon = pack.product.picture,
                                  .title = pack.product.title,
                                  .width = kFill,
                                  .height = kFill,
                                  .iconSize = 200,
                                  .hue = hue});
  auto& amount =
      box(offer.body, {.fill = kNight.withAlpha(0.5F), .radius = kSmallRadius}, {.width = kFill, .height = 60});
  coinAmount(amount, pack.coins, 40);
  primaryButton(offer.footer, "Buy", std::move(buy), {.icon = "cart", .width = kFill});
}

// From the smallest pack to the largest. A new pack needs a card and a handler here and a place in
// `kPacksBySize`: an id that is missing there is taken for the removal of ads when the purchase
// starts.
void addPacks(ui::Widget& parent, StoreMenuListener& store) {
  using Store = StoreMenuListener;
  auto& shelf = ui::row(parent, {.width = kFill, .height = kFill, .gap = kSpaceM});
  addPack(shelf, Store::pileOfCoins, Hue::Teal, HANDLER(store, pileOfCoinsButtonClicked));
  addPack(shelf, Store::bagOfCoins, Hue::Green, HANDLER(store, bagOfCoinsButtonClicked));
  addPack(shelf, Store::sackOfCoins, Hue::Blue, HANDLER(store, sackOfCoinsButtonClicked));
  addPack(shelf, Store::pitcherOfCoins, Hue::Orange, HANDLER(store, pitcherOfCoinsButtonClicked));
  addPack(shelf, Store::trunkOfCoins, Hue::Purple, HANDLER(store, trunkOfCoinsButtonClicked));
}

// Puts up both the buy button and the mark of ownership. Each is 200 wide, so the words beside
// them keep their room whichever one showAdsOffer() leaves active.
void addRemoveAds(ui::Widget& parent, StoreMenuListener& store) {
  auto& offer = panel(parent, {.width = kFill, .height = kFill, .flow = ui::Flow::Row, .padding = {kSpaceL, kSpaceS}});
  icon(offer, StoreMenuListener::kRemoveAds.picture, 128);
  auto& words = ui::column(offer, {.width = kFill, .gap = kSpaceXS});
  paragraph(words, StoreMenuListener::kRemoveAds.title, aligned(sized(kHeading, 34), Align::Start));
  paragraph(words, "Play without banners and ad breaks.", aligned(kNote, Align::Start));

  store.removeAdsButton =
      primaryButton(offer, "Buy", HANDLER(store, disableAdsButtonClicked), {.icon = "cart", .width = 200}).object;
  auto& owned = ui::row(offer, {.width = 200, .gap = kSpaceS, .justify = Align::Center});
  icon(owned, "check", 36, kLime);
  text(owned, "Owned", tinted(kHeading, kLime));
  store.adsRemovedMark = owned.object();
}

void addRestore(ui::Widget& parent, StoreMenuListener& store) {
  auto& surface = panel(parent, {.width = 420, .height = kFill, .gap = 12, .justify = Align::Center});
  // This line first asks the question and later carries the answer, when restoreSuccessfull()
  // replaces its text.
  store.restoreStatus = text(surface, "Bought it before?", kNote, {.width = kFill});
  secondaryButton(surface, "Restore purchases", HANDLER(store, restorePurchasesButtonClicked),
                  {.icon = "download", .width = kFill});
}

// Built on each opening, with or without a header. onCreate() decides whether it is shown and
// writes the amount, which is why the label gets none here.
void addBalance(ui::Widget& layer, StoreMenuListener& store) {
  auto& chip =
      box(layer, rounded(kPanelBox, 16),
          {.height = kTouchSize, .anchor = Anchor::TopRight, .offset = {-kSpaceL, kSpaceM}, .padding = {kSpaceL, 0}});
  store.tempCoinsWidget = chip.object();
  store.tempCoinLabel = coinAmount(chip);
}

/// It stands above the purchase sheet, which opens with it.
void addQuickBuy(Object& root, StoreMenuListener& store, ui::Depth depth) {
  // A layer of its own under the root, so that switching this one object shows or hides the whole
  // offer and leaves the store's page as it is.
  auto& layer = root.addChild("QuickBuy").add<ui::Layer>(ui::LayerOptions{.depth = depth, .modal = true});
  store.quickBuyDialog = layer.object();
  box(layer, {.fill = rgb(0x163C85), .fillEnd = kNavy}, kOverParent);
  // The room kept free at the bottom holds the offer clear of the sheet. If the sheet grows
  // taller, `kSheetRoom` has to grow with it.
  auto& room = ui::group(layer, {.width = kFill, .height = kFill, .padding = {0, kTouchSize, 0, kSheetRoom}});
  auto& offer = ui::row(room, {.gap = 2 * kSpaceXL});
  // The picture, the name and the amount are blank until initiateQuickBuyCoins() has chosen a
  // pack.
  store.quickBuyBundleSprite = showpiece(offer, "", 260);
  auto& words = ui::column(offer, {.gap = kSpaceS, .align = Align::Start});
  badge(words, "Quick buy");
  store.quickBuyBundleNameLabel = text(words, "", sized(kTitle, 52));
  store.quickBuyCoinsLabel = coinAmount(words, 0, 64);
}

}  // namespace

void buildStoreMenu(Object& root) {
  // StoreEntry::open() looks for this tag to tell whether a store is open. Without it a second
  // store could be opened over the first.
  root.setTag("StoreMenu");
  auto& store = root.add<StoreMenuListener>();
  // Under the header, to show the balance there. Without a header it must cover even a dialog.
  const ui::Depth depth = HeaderMenuListener::find() ? ui::Depth::Page : ui::Depth::Dialog;
  const Page screen = page(root, {.title = "Store",
                                  .back = HANDLER(store, backButtonClicked),
                                  .backdrop = Backdrop::Covered,
                                  .layer = {.depth = depth, .modal = true}});
  auto& shop = ui::column(screen.body, {.width = kFill, .height = kFill, .gap = kSpaceM, .maxHeight = 660});
  addPacks(shop, store);
  auto& extras = ui::row(shop, {.width = kFill, .height = 152, .gap = kSpaceM});
  addRemoveAds(extras, store);
  addRestore(extras, store);
  addBalance(screen.layer, store);
  // Built for an ordinary visit too. onCreate() then switches it off.
  addQuickBuy(root, store, depth);
}

// Light and plain, so that nobody takes it for a part of the game.
void buildPurchaseSheet(Object& root) {
  // Added first, since both buttons are bound to it. It also receives the picture and the title,
  // which start empty.
  auto& sheet = root.add<purchases::TestSheet>();
  auto& layer = root.addChild("Sheet").add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Dialog, .modal = true});
  // Only lightly at the top, where a quick buy shows its offer.
  box(layer, {.fill = kNight.withAlpha(0.15F)}, kOverParent);
  // The shade is 1.5 * 290 = 435 high, half as much again as the room kept for the sheet, so it
  // begins above the paper and not at its edge.
  box(layer, {.fill = kNight.withAlpha(0), .fillEnd = kNight},
      {.width = kFill, .height = 1.5F * kSheetRoom, .anchor = Anchor::Bottom});
  auto& paper = panel(layer, {.width = 760, .anchor = Anchor::Bottom, .offset = {0, -kSpaceL}, .padding = kSpaceL});
  paper.style.fill = kWhite;
  paper.style.fillEnd = kPale;
  popIn(paper);

  auto& item = ui::row(paper, {.width = kFill, .gap = kSpaceL});
  sheet.picture = icon(box(item, {.fill = kNavyLight, .radius = kRadius}, {.width = 136, .height = 136}), "", 120);
  auto& words = ui::column(item, {.width = kFill, .gap = kSpaceXS, .align = Align::Start});
  badge(words, "Test purchase", kGold);
  sheet.title = paragraph(words, "", aligned(tinted(sized(kFigure, 38), kNavy), Align::Start));
  paragraph(words, "This is a test purchase. Nothing is charged.", aligned(tinted(kBody, kNavyLight), Align::Start));

  auto& buttons = ui::row(paper, {.width = kFill, .gap = kSpaceM});
  // Escape is tied to cancelling, so leaving by the keyboard never confirms a purchase.
  secondaryButton(buttons, "Cancel", HANDLER(sheet, cancelPurchase), {.width = kFill, .key = input::Key::Escape});
  mainButton(buttons, "Buy", HANDLER(sheet, confirmPurchase), {.width = kFill});
}

}  // namespace dunmarra
