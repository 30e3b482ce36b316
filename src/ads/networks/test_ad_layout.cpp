/*
 * Builds the on-screen objects for four kinds of local test ad and registers a builder for each. A
 * builder first adds a TestAd to the root, then wires buttons to that component's handlers and
 * hands it some of the widgets. The three full-screen kinds share adFrame and its close button,
 * while the banner lays out its own strip on the banner layer. The interstitial and the rewarded
 * video also share the poster body.
 */
#include "ads/networks/test_ad_layout.h"

#include "ads/ad_frame.h"
#include "ads/startup/plugin_call_back_manager.h"
#include "platform/scene/scene.h"
#include "platform/services/ads/test_ad.h"

namespace dunmarra {
namespace {

using namespace theme;

constexpr std::string_view kMark = "Test ad";

void addNetworkName(ui::Widget& parent, TestAd& ad) {
  auto& name = ui::row(parent, {.gap = kSpaceS});
  text(name, "Network", kCaption);
  // Left empty because the builder is not told which network the ad stands for; the ad keeps the
  // label so that it can be filled in.
  ad.networkLetter = text(name, "", tinted(kCaption, kWhite));
}

void makeClickable(ui::Widget& widget, TestAd& ad) {
  widget.object().add<ui::Button>(ui::ButtonOptions{.tap = HANDLER(ad, clickAd)});
}

/// A picture, and beside it a column for what the ad has to say.
ui::Widget& poster(ui::Widget& body, TestAd& ad, std::string_view sprite, std::string_view headline) {
  body.layout.gap = 2 * kSpaceXL;
  // Only the picture is wired to clickAd; the column of words gets no click handler of its own.
  makeClickable(showpiece(body, sprite, 340), ad);
  auto& words = ui::column(body, {.width = 600, .gap = kSpaceL, .align = Align::Start});
  paragraph(words, headline, aligned(sized(kHero, 64), Align::Start));
  return words;
}

void addSmallPrint(ui::Widget& words) {
  paragraph(words, "This is only a test ad. Nothing is being sold.", aligned(sized(kNote, 24), Align::Start));
}

void buildBanner(Object& root) {
  auto& ad = root.add<TestAd>();
  auto& layer = root.add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Banner});
  auto& strip = box(layer, {.fill = kNight}, {.width = kFill});
  auto& card = box(strip, {.fill = rgb(0x2F6FDB), .fillEnd = kNavyLight, .horizontalGradient = true},
                   {.flow = ui::Flow::Row, .gap = kSpaceM, .padding = {kSpaceM, 0}});
  badge(card, kMark, kGold);
  text(card, "Your advert here", kHeading, {.width = kFill});
  addNetworkName(card, ad);
  // The whole card is the tap target, and a banner has no close button.
  makeClickable(card, ad);
  ad.strip = strip;
  ad.card = card;
}

void buildInterstitial(Object& root) {
  auto& ad = root.add<TestAd>();
  const AdFrame frame = adFrame(root, kMark);
  addNetworkName(frame.top, ad);
  adCloseButton(frame.top, HANDLER(ad, closeAd));

  auto& words = poster(frame.body, ad, "tile_training", "A short break");
  addSmallPrint(words);
  mainButton(words, "Continue", HANDLER(ad, closeAd), {.name = "leaveAd"});
}

// The ad gets handles to the dial, to the number inside it and to the whole line, so ring, prompt
// and Skip can be switched together.
void addCountdown(ui::Widget& parent, TestAd& ad) {
  auto& line = ui::row(parent, {.width = kFill, .gap = kSpaceL});
  auto& face = ui::group(line, {.width = 96, .height = 96});
  icon(face, "countdown_ring", 96, kWhite.withAlpha(0.15F));
  // The same ring again over the faint one. The ad holds no handle to the faint one, which stays
  // whole as a track while this one fills clockwise.
  ad.dial = icon(face, "countdown_ring", 96, kLime);
  ad.dial->fillWay = Fill::Way::Clockwise;
  ad.secondsLeft = text(face, "", kTitle);
  paragraph(line, "Watch to the end for your coins", aligned(kHeading, Align::Start));
  secondaryButton(line, "Skip", HANDLER(ad, skipAd));
  ad.whileWatching = line.object();
}

void buildRewarded(Object& root) {
  auto& ad = root.add<TestAd>();
  const AdFrame frame = adFrame(root, kMark);
  addNetworkName(frame.top, ad);
  Object& close = adCloseButton(frame.top, HANDLER(ad, closeAd));

  auto& words = poster(frame.body, ad, "tile_video", "Free coins");
  // Uses the shared constant and not a written number, so the poster follows when the reward
  // changes.
  coinAmount(words, PluginCallBackManager::kRewardCoins, 56);
  addSmallPrint(words);
  // As tall as the dial, so the row keeps its height when the countdown gives way to the Collect
  // button.
  auto& ending = ui::row(words, {.width = kFill, .height = 96});
  addCountdown(ending, ad);
  Object& collect = mainButton(ending, "Collect", HANDLER(ad, closeAd), {.name = "leaveAd"}).object;
  // The two buttons that call closeAd are grouped here, apart from Skip, which calls skipAd.
  ad.whenWatched = {close, collect};
}

void buildOfferWall(Object& root) {
  auto& ad = root.add<TestAd>();
  const AdFrame frame = adFrame(root, kMark);
  addNetworkName(frame.top, ad);
  adCloseButton(frame.top, HANDLER(ad, closeAd));

  auto& wall = ui::column(frame.body, {.gap = kSpaceL});
  text(wall, "Offer wall", sized(kHero, 56));
  auto& offers = ui::row(wall, {.gap = kSpaceL});
  // The offer cards are given no tap handler; they are there to be looked at.
  card(offers, {.icon = "tile_quick_match", .title = "Try a new game", .iconSize = 200});
  card(offers, {.icon = "tile_daily_challenge", .title = "Take a survey", .iconSize = 200});
  card(offers, {.icon = "tile_store", .title = "Visit a shop", .iconSize = 200});
  paragraph(wall, "These offers are only examples. They give no coins.", sized(kNote, 24));
}

}  // namespace

void registerTestAds() {
  // The path comes from TestAd::templatePath, so a lookup has to use the same function to find the
  // template of a kind.
  const auto add = [](AdKind kind, scene::TemplateBuilder builder) {
    scene::registerTemplate(std::string(TestAd::templatePath(kind)), std::move(builder));
  };
  add(AdKind::Banner, buildBanner);
  add(AdKind::Interstitial, buildInterstitial);
  add(AdKind::Rewarded, buildRewarded);
  add(AdKind::OfferWall, buildOfferWall);
}

}  // namespace dunmarra
