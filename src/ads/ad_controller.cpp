/*
 * Serves the ad moment named in AdConstants::currentState, which has to be set before
 * ChangeState() runs. ChangeState() checks the switches and the quiet time, serveMoment() picks
 * the moment's code list, DecideandCallAd() walks it and ShowAd() hands each code to a network or
 * a cross-promotion. The shared flag AdConstants::showAd keeps the walk going until something
 * clears it. Answers to rewarded moments go out through the signals gaveRewardMethod and
 * noRewardedVideoMethod.
 */
#include "ads/ad_controller.h"

#include <algorithm>

#include "ads/ad_constants.h"
#include "ads/networks/network_a.h"
#include "ads/networks/network_b.h"
#include "ads/networks/network_c.h"
#include "ads/networks/network_d.h"
#include "ads/networks/network_e.h"
#include "ads/promotion/promo_image.h"
#include "ads/promotion/promo_video.h"
#include "ads/rating/rate_dialog.h"
#include "ads/startup/ads_record.h"
#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "platform/services/device.h"
#include "platform/services/links.h"
#include "platform/storage/settings.h"
#include "state/names.h"

namespace dunmarra {
namespace {

using enum AdConstants::States;

// Gives the networks time to load, so that the menu's first moment has something to show.
constexpr float kSecondsBeforeMenu = 1;

// The letters follow the calls in ShowAd(): A is AdmobAdListener, B FacebookAdListener, C
// IronSourceAdManager, D ApplovinAdListener and E UnityAdListener. The numbers arrive as text in
// the configured lists, so changing one here changes what those lists mean.
enum AdCode {
  kOff = 0,
  kInterstitialA = 1,
  kInterstitialB = 2,
  kInterstitialC = 3,
  kInterstitialD = 4,
  kVideoA = 5,
  kVideoE = 6,
  kOfferWallC = 7,
  kRewardedD = 8,
  kRewardedE = 9,
  kRewardedA = 10,
  kRewardedB = 11,
  kRewardedC = 12,
  kEndOfRewarded = 20,
  kEndOfInterstitials = 21,
  kPromoImage = 25,
  kPromoVideo = 26,
};

enum MoreGamesTarget { kDeveloperPage = 1, kPromotedGame = 2, kFullTimeAd = 3 };

constexpr int kBannerA = 1;

bool isBannerC(int bannerAd) {
  return bannerAd == 3 || bannerAd == 4;
}

/// Counts the call, and gives the list on every `every`th one.
std::string_view listIfDue(std::string_view list, int every, int& calls) {
  // Counts before it tests, and only while `every` is positive. With 3, calls 1 and 2 give an
  // empty list, which shows nothing, and calls 3 and 6 give the real one.
  return every > 0 && ++calls % every == 0 ? list : std::string_view();
}

bool moreGamesIsAnAd() {
  return AdConstants::moreGamesPreferenceItem == kFullTimeAd && AdConstants::shouldDisplayAds();
}

std::string_view moreGamesLink() {
  switch (AdConstants::moreGamesPreferenceItem) {
    case kDeveloperPage:
    // The full-time ad gets here only once the ads have been removed, and then falls back to the
    // developer's page.
    case kFullTimeAd: return AdConstants::developerAccountLink;
    case kPromotedGame: return AdConstants::promotedGameLink;
    default: return {};
  }
}

void showPromoImage() {
  // Leaves showAd set when no image is loaded, so the walk goes on to the next code.
  if (!UILoadTexture::instance || !UILoadTexture::instance->isAdLoaded()) return;
  UILoadTexture::instance->showCrossPromoStaticAd();
  reportServed("CP-INTERSTITIAL");
}

void showPromoVideo() {
  // playVideo() comes last because it starts the video, and its result decides whether a served ad
  // is reported.
  if (VideoDownloader::instance && VideoDownloader::instance->isAdLoaded() && VideoDownloader::instance->playVideo()) {
    reportServed("CP-VIDEO");
  }
  AdConstants::showAd = false;
}

}  // namespace

// AdController::onCreate() looks up the five network components on this same object, so all five
// have to be added here.
void buildAdController(Object& root) {
  root.setTag(AdController::kTag);
  root.add<AdController>();
  root.add<AdmobAdListener>();
  root.add<FacebookAdListener>();
  root.add<IronSourceAdManager>();
  root.add<ApplovinAdListener>();
  root.add<UnityAdListener>();
  buildPromoVideo(root.addChild("CrossPromoVideo"));
  buildPromoImage(root.addChild("CrossPromoImage"));
}

void AdController::onCreate() {
  instance = this;
  // Screens of later scenes go on using `instance`, so the object must outlive the scene it was
  // created in.
  object().keepAcrossScenes();
  admobAds_ = object().get<AdmobAdListener>();
  fbAds_ = object().get<FacebookAdListener>();
  isAds_ = object().get<IronSourceAdManager>();
  alAds_ = object().get<ApplovinAdListener>();
  unityAds_ = object().get<UnityAdListener>();
  device::keepAwake();
  startRoutine(LoadScene());
}

Routine AdController::LoadScene() {
  // In real time, since a cross-promotion may be holding the game already.
  co_await waitRealSeconds(kSecondsBeforeMenu);
  if (loadNextScene.empty()) {
    log::error(
        "You might haven't written code for scene loading in PluginCallBackManager like I did in "
        "SceneLoadingScript.");
    log::error("-> Add SceneLoadingScript Logic in PluginCallBackManager");
  }
  // With no slot connected this calls nothing, and the errors above are the only trace.
  loadNextScene();
}

void AdController::onApplicationPause(bool paused) {
  // Only the return is noted, not the departure. Before the first return oldDate_ is empty and
  // causes no quiet time.
  if (!paused) oldDate_ = calendar::now();
}

void AdController::ChangeState() {
  const AdConstants::States moment = AdConstants::currentState;
  if (AdConstants::adSwitch == 0) return;
  // Checked before the list is walked, so that the player is told at once. The check also requests
  // ads, which may be ready for the next try.
  if (moment == OnRewarded && !isRewardedVideoAvailable()) {
    NoRewardedAdAvailable();
    return;
  }
  // Moments that the user asked for pass even with the ads removed, and skip the quiet time.
  const bool userAsked = moment == OnRewarded || moment == OnMoreGames;
  if (!userAsked && !AdConstants::shouldDisplayAds()) return;

  AdConstants::showAd = true;
  // Has to come before isQuietTime(), or the first half time or full time would be held back by
  // the very flag that it clears.
  if (moment == OnGameOver || moment == OnHalfSummaryMenu) AdConstants::adAfterPlay = 0;
  if (!userAsked && moment != OnBecomeActive && isQuietTime()) {
    log::debug("{}", AdConstants::adAfterPlay == 1 ? "ad after play called" : "ad not served due to time delay");
    return;
  }
  serveMoment();
}

bool AdController::isQuietTime() const {
  const std::chrono::duration<float> delay(AdConstants::timeToDelayAds);
  // With a delay of 5, a moment 3 seconds after the return is quiet and one after 6 seconds is
  // not. A nonzero adAfterPlay is quiet whatever the time.
  return AdConstants::adAfterPlay != 0 || (oldDate_ && calendar::now() - *oldDate_ < delay);
}

void AdController::serveMoment() {
  using C = AdConstants;
  std::string_view list;
  switch (C::currentState) {
    case OnGameOver: list = listIfDue(C::onGameoverValues, C::gameovercount, C::gameovercount_local); break;
    case OnPlaying: list = listIfDue(C::onPlayingValues, C::onplayingcount, C::onplayingcount_local); break;
    case OnPause: list = listIfDue(C::onPauseValues, C::pausemenucount, C::pausemenucount_local); break;
    case OnMainMenu: list = listIfDue(C::onMainMenuValues, C::mainmenucount, C::mainmenucount_local); break;
    case OnBecomeActive:
      list = listIfDue(C::onBecomeActiveValues, C::onbecomeactivecount, C::onbecomeactivecount_local);
      break;
    case OnHalfSummaryMenu: list = C::onHalfSummaryMenuValues; break;
    case OnRewarded:
      // Set before the walk, since the networks and endRewardedList() act on a reward only while
      // it is owed.
      C::isRewardedAd = true;
      list = C::onRewardedValues;
      break;
    // May change currentState and run ChangeState() again, which walks its own list. The list here
    // stays empty, so the call below then does nothing.
    case OnMoreGames: ShowMoreGames(); break;
    case Default: break;
  }
  DecideandCallAd(list);
}

bool AdController::isSensibleList(std::string_view value) {
  // A list has one plus sign fewer than it has codes, so 100 codes have 99 signs and still pass.
  return value.size() <= kMostListLength && std::ranges::count(value, '+') < kMostCodes;
}

void AdController::DecideandCallAd(std::string_view value) {
  // Each piece may cost a network request or an analytics event, and a moment is one frame.
  int tried = 0;
  // showAd is read again before each piece, so an ad that clears it ends the walk. A piece that is
  // no number also counts towards the limit.
  for (size_t start = 0; start < value.size() && AdConstants::showAd && tried++ < kMostCodes;) {
    // The last piece has no plus sign after it, so the end of the text takes its place. For
    // "1+2+21" the pieces start at 0, 2 and 4, and the next start, 7, lies past the size of 6 and
    // ends the loop.
    const size_t end = std::min(value.find('+', start), value.size());
    if (const std::optional<int> code = parseInteger(value.substr(start, end - start))) ShowAd(*code);
    start = end + 1;
  }
}

void AdController::ShowAd(int value) {
  log::debug("AD CASE : {}", value);
  switch (value) {
    case kOff: reportServed("OFF"); break;
    case kInterstitialA: admobAds_->ShowStaticAd(); break;
    case kInterstitialB: fbAds_->ShowStaticAd(); break;
    case kInterstitialC: isAds_->ShowInterstitialButtonClicked(); break;
    case kInterstitialD: alAds_->ShowInterstitial(); break;
    case kVideoA: admobAds_->ShowVideoAd(); break;
    case kVideoE: unityAds_->ShowVideoAd(); break;
    case kOfferWallC: isAds_->ShowOfferwallButtonClicked(); break;
    case kRewardedD: alAds_->ShowRewardedAd(); break;
    case kRewardedE: unityAds_->ShowRewardedVideoAd(); break;
    case kRewardedA: admobAds_->ShowRewardedAd(); break;
    case kRewardedB: fbAds_->ShowRewardedVideo(); break;
    case kRewardedC: isAds_->ShowRewardedVideoButtonClicked(); break;
    case kEndOfRewarded: endRewardedList(); break;
    case kEndOfInterstitials:
      reportServed(fmt::format("NO-ADS-{}", trueOrFalse(AdConstants::isInternetConnected)));
      break;
    case kPromoImage: showPromoImage(); break;
    case kPromoVideo: showPromoVideo(); break;
    // A number outside AdCode does nothing, so the walk continues with the next piece.
    default: break;
  }
}

void AdController::endRewardedList() {
  // Clears the debt and tells whether there was one. If a network has already paid, the player
  // gets no second answer.
  if (!std::exchange(AdConstants::isRewardedAd, false)) return;
  AdConstants::showAd = false;
  reportServed("NO REWARD AVAILABLE");
  NoRewardedAdAvailable();
}

bool AdController::isRewardedVideoAvailable() {
  // Stops at the first network that is ready, so the requests below go out only when none is.
  if (admobAds_->isAdmobRewardedAdLoaded() || unityAds_->isRewardedVideoReady() || fbAds_->isRewardedLoaded() ||
      alAds_->isRewardedAdReady() || isAds_->isRewardedVideoAvailable()) {
    log::debug("rewarded Available");
    return true;
  }
  // Networks C and E load by themselves; E only logs that it is not ready.
  admobAds_->RequestAdmobRewardedAd();
  unityAds_->ShowRewardedVideoAd();
  fbAds_->LoadRewardedVideo();
  alAds_->loadRewardedAd();
  log::debug("rewarded not available");
  return false;
}

void AdController::NoRewardedAdAvailable() {
  reportServed("NO-REWARDED");
  noRewardedVideoMethod();
}

void AdController::GaveReward() {
  gaveRewardMethod();
  // Cleared only after the slots have run, so the flag covers the whole payment.
  AdConstants::sawRewardedAd = false;
}

Routine AdController::checkInternetFile(std::function<void(bool)> tell) {
  const std::string address = settings::text("probeUrl");
  // Without an address there is nothing to reach.
  if (address.empty()) {
    tell(false);
    co_return;
  }
  const http::Download www(address);
  while (!www.done()) co_await nextFrame();
  tell(www.succeeded());
}

void AdController::ShowMoreGames() {
  if (moreGamesIsAnAd()) {
    // Handled as full time from here on, so the count, the list and the quiet time of OnGameOver
    // apply.
    AdConstants::currentState = OnGameOver;
    ChangeState();
  } else {
    links::open(moreGamesLink());
  }
}

bool AdController::offersMoreGames() {
  // Mirrors the ways in which the moment can end: a zero adSwitch stops it in ChangeState(), and
  // otherwise it needs either the ad or a link to open.
  return AdConstants::adSwitch != 0 && (moreGamesIsAnAd() || !moreGamesLink().empty());
}

void AdController::ShowBannerAd(int bannerAd) {
  if (!AdConstants::shouldDisplayAds() || AdConstants::shouldBannerShowInMatch != 1) return;
  if (bannerAd == kBannerA) admobAds_->ShowBannerAd();
  if (isBannerC(bannerAd)) isAds_->showBanner();
}

void AdController::HideBannerAd(int bannerAd) {
  // Does not ask whether ads may show, unlike ShowBannerAd(), because disableAds() hides the
  // banner after it has turned the ads off.
  if (bannerAd == kBannerA) admobAds_->HideBannerAd();
  if (isBannerC(bannerAd)) isAds_->hideBanner();
}

void AdController::PromptRateMenu() {
  if (AdConstants::shouldDisplayRateMenu()) scene::instantiate(templates::kNativeAndroidRateDialogMenu);
}

}  // namespace dunmarra
