/*
 * Drives the ad code by hand from the test scene and shows what comes back through the reward
 * signals. HarnessSetUp first sees to it that a controller exists, because showCode() and the
 * banner handlers use AdController::instance without a check. ads::raise() takes a moment through
 * the usual gate, while showCode() goes straight to ShowAd(), past the switches, counts and quiet
 * time.
 */
#include "ads/harness/testing.h"

#include <array>

#include "ads/ad_controller.h"
#include "ads/analytics/analytics_manager.h"
#include "ads/promotion/promo_image.h"
#include "ads/promotion/promo_video.h"
#include "ads/rewards/no_video_dialog.h"
#include "ads/startup/ad_config.h"
#include "ads/startup/plugin_call_back_manager.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/ui/overlay.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using ads::Moment;

void showCode(Moment moment, int code) {
  AdConstants::currentState = moment;
  AdController::instance->ShowAd(code);
}

/// Placed in fractions of the screen.
struct ImmediateButton {
  std::string_view label;
  float x;
  float y;
  float height;
  void (*action)();
};

constexpr float kImmediateWidth = 0.35F;
constexpr float kImmediateTextSize = 0.035F;
constexpr auto kImmediateButtons = std::to_array<ImmediateButton>({
    {"Show\nBanner", 0.10F, 0.05F, 0.15F, ads::showBanner},
    {"Hide\nBanner", 0.10F, 0.225F, 0.15F, ads::hideBanner},
    {"Show\nVideo", 0.10F, 0.40F, 0.15F, [] { showCode(Moment::OnGameOver, 2); }},
    {"Show\nAdmob Interstitial", 0.10F, 0.575F, 0.15F, [] { showCode(Moment::OnGameOver, 1); }},
    {"Show\nUnity Video", 0.10F, 0.75F, 0.15F, [] { showCode(Moment::OnGameOver, 3); }},
    {"Show\nUnity Reward", 0.55F, 0.05F, 0.15F, [] { showCode(Moment::OnGameOver, 9); }},
    {"Show\nAdmob Reward", 0.55F, 0.225F, 0.15F, [] { showCode(Moment::OnGameOver, 12); }},
    {scenes::kMainMenu, 0.55F, 0.40F, 0.075F, [] { ads::raise(Moment::OnMainMenu); }},
    {"PauseMenu", 0.55F, 0.50F, 0.075F, [] { ads::raise(Moment::OnPause); }},
    {"GameOver", 0.55F, 0.60F, 0.075F, [] { ads::raise(Moment::OnGameOver); }},
    {"Rewarded", 0.55F, 0.70F, 0.075F, [] { ads::raise(Moment::OnRewarded); }},
});

}  // namespace

void HarnessSetUp::onCreate() {
  // True when the test scene was opened without the normal start-up.
  if (!AdController::instance) {
    // Comes before the controller is created, so that its networks can find their settings in
    // AdConstants.
    assignAdConstants(readLocalAdConfig());
    scene::instantiate(templates::kAdController);
  }
  // Ends LoadScene(), which would otherwise raise loadNextScene after a second and could lead out
  // of the test scene.
  AdController::instance->stopRoutines();
}

void TESTING::nextScene() {
  scene::load(scene::buildIndex() + 1);
}

void TESTING::backScene() {
  if (scene::buildIndex() > 0) scene::load(scene::buildIndex() - 1);
}

void TESTING::shiftScene() {
  log::debug("Scene shifting");
  loadNextSceneAsync();
}

void TESTING::callAds(Object& button) {
  showCode(Moment::OnMainMenu, parseCount(button.name()));
}

void TESTING::CrossPromotionAd() {
  // Not an AdCode, so ShowAd() takes its default branch and shows nothing.
  constexpr int kUnknownCode = 50;
  showCode(Moment::OnMainMenu, kUnknownCode);
}

void TESTING::showCrossPromotion() {
  UILoadTexture::instance->showCrossPromoStaticAd();
}

void TESTING::playCrossPromoVideoAd() {
  VideoDownloader::instance->playVideo();
}

void TESTING::OtherBannerShow() {
  // Remembered so that OtherBannerHide() addresses the same network.
  otherBanner_ = 3;
  AdController::instance->ShowBannerAd(otherBanner_);
}

void TESTING::OtherBannerHide() {
  AdController::instance->HideBannerAd(otherBanner_);
}

void TESTING::removeAds() {
  log::debug("remove Ads");
  AdConstants::disableAds();
}

void TESTING::sendLevelAnalyticsOnStart() {
  AnalyticsManager::Instance().LevelStatus(AnalyticsManager::levelState::LEVEL_STARTED, level_);
}

void TESTING::sendLevelAnalyticsOnEnd() {
  // Counts on after the report: with level_ at 4 the end of 4 is sent, and the next start is for
  // 5. Without this, LevelStatus() would drop the repeated number.
  AnalyticsManager::Instance().LevelStatus(AnalyticsManager::levelState::LEVEL_ENDED, level_++);
}

void AdtestingButtons::onOverlay() {
  // Drawn under the widgets, also under an ad or a dialog, which keeps the finger for itself.
  const Vec2 screen = display::size();
  for (const ImmediateButton& button : kImmediateButtons) {
    // On a screen of 1000 by 600, the first button lies at 100, 30 and measures 350 by 90, with
    // text of size 35.
    const Rect place{button.x * screen.x, button.y * screen.y, kImmediateWidth * screen.x, button.height * screen.y};
    if (overlay::button(place, button.label, kImmediateTextSize * screen.x)) button.action();
  }
}

void PluginCallBackTest::onEnable() {
  reward->setText("");
  subscriptions_.add(AdController::gaveRewardMethod, sigc::mem_fun(*this, &PluginCallBackTest::GaveReward));
  subscriptions_.add(AdController::noRewardedVideoMethod, &NoRewardedVideo);
}

void PluginCallBackTest::GaveReward() {
  log::debug("Gave Rewards");
  // Raises only the figure on the label; this handler credits no coins.
  val_ += PluginCallBackManager::kRewardCoins;
  reward->setText(fmt::format("reward: {}", val_));
  AdConstants::sawRewardedAd = false;
}

void PluginCallBackTest::NoRewardedVideo() {
  log::debug("No Rewards");
  // Looks for an open dialog first, so that repeated requests do not stack several.
  if (!scene::findWithTag(NoVideoAlertDialogManager::kTag)) scene::instantiate(templates::kNoVideoDialog);
}

void HarnessSetUp::switchButtons() {
  // Has to read the page's state before the next line flips it.
  immediateButtons->setActive(page->activeSelf());
  page->setActive(!page->activeSelf());
}

}  // namespace dunmarra
