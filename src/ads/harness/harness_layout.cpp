/*
 * Builds the developers' ad test scene from two sets of buttons: a page of rows wired to TESTING,
 * and a set drawn by AdtestingButtons that starts hidden. HarnessSetUp swaps the two through a
 * corner button. That button and the reward figure sit on a layer of their own, outside the page,
 * so they stay in view whichever set is on.
 */
#include "ads/harness/harness_layout.h"

#include "ads/harness/testing.h"
#include "art/theme/theme.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

using namespace theme;

struct Entry {
  // Only a view, so the text must live until the button is built, as the literals here do.
  std::string_view caption;
  ui::Handler tap;
};

// Only developers come here, so nothing is translated.
void addButton(ui::Widget& parent, const Entry& entry, std::string name = {}) {
  const TextButton button = secondaryButton(parent, "", entry.tap, {.width = kFill, .name = std::move(name)});
  button.label.setText(entry.caption);
  button.label.style.size = 22;
  button.face.layout.padding = {kSpaceS, 0};
}

// Returns the row so that a caller can add more buttons to it, as the ad codes need.
ui::Widget& addLine(ui::Widget& sheet, std::string_view caption, std::initializer_list<Entry> entries) {
  auto& line = ui::row(sheet, {.width = kFill, .gap = kSpaceS});
  text(line, "", aligned(kCaption, Align::Start), {.width = 120}).setText(caption);
  for (const Entry& entry : entries) addButton(line, entry);
  return line;
}

void addTestingButtons(ui::Widget& sheet, TESTING& test) {
  addLine(sheet, "Moments",
          {{"Main menu", HANDLER(test, OnMainMenuState)},
           {"Pause", HANDLER(test, OnPauseMenuState)},
           {"Half time", HANDLER(test, HalfSummaryState)},
           {"Full time", HANDLER(test, OnGameOverState)},
           {"Rewarded", HANDLER(test, OnRewardedState)},
           {"More games", HANDLER(test, MoreGames)}});
  auto& codes = addLine(sheet, "Ad codes", {});
  for (const char* code : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}) {
    // The code is also the button's name, because TESTING::callAds() reads it back from there: a
    // tap on "7" leads to ShowAd(7).
    addButton(codes, {code, HANDLER(test, callAds)}, code);
  }
  addLine(sheet, "Banners",
          {{"Show A", HANDLER(test, AdmobBannerShow)},
           {"Hide A", HANDLER(test, AdmobBannerHide)},
           {"Show C", HANDLER(test, OtherBannerShow)},
           {"Hide C", HANDLER(test, OtherBannerHide)},
           {"Remove ads", HANDLER(test, removeAds)}});
  addLine(sheet, "Promotion",
          {{"Image", HANDLER(test, showCrossPromotion)},
           {"Video", HANDLER(test, playCrossPromoVideoAd)},
           {"Unknown code", HANDLER(test, CrossPromotionAd)},
           {"Rate", HANDLER(test, promptRateMenu)}});
  addLine(sheet, "Analytics",
          {{"Level started", HANDLER(test, sendLevelAnalyticsOnStart)},
           {"Level ended", HANDLER(test, sendLevelAnalyticsOnEnd)},
           {"Next level", HANDLER(test, addLevel)}});
  addLine(sheet, "Scenes",
          {{"Previous", HANDLER(test, backScene)},
           {"Next", HANDLER(test, nextScene)},
           {"Next, in the background", HANDLER(test, shiftScene)}});
}

}  // namespace

void buildAdTestScene() {
  Object& root = scene::createObject("AdTests");
  auto& setUp = root.add<HarnessSetUp>();

  const Page screen = page(root, {.backdrop = Backdrop::Covered});
  screen.title.setText("Ad tests");
  addTestingButtons(panel(screen.body, {.width = kFill}), root.add<TESTING>());
  // Set only now because setUp was added before the page existed. switchButtons() uses both this
  // and immediateButtons, so both must be set before the first tap.
  setUp.page = screen.layer.object();

  setUp.immediateButtons = root.addChild("ImmediateButtons");
  // Starts opposite to the page, which is also how switchButtons() leaves the two after each tap.
  setUp.immediateButtons->setActive(false);
  setUp.immediateButtons->add<AdtestingButtons>();

  auto& over = root.addChild("Controls").add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Header});
  auto& corner = ui::group(over, {.anchor = Anchor::TopRight, .offset = {-kSpaceL, kSpaceM}});
  iconButton(corner, "swap", HANDLER(setUp, switchButtons));
  // PluginCallBackTest::onEnable() writes to this label, so it must be assigned before the
  // component is enabled.
  root.add<PluginCallBackTest>().reward =
      text(over, "", tinted(kFigure, kGold), {.anchor = Anchor::Bottom, .offset = {0, -kSpaceM}});
}

}  // namespace dunmarra
