#include "ads/startup/config_loader.h"

#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "ads/analytics/analytics_manager.h"
#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"

namespace dunmarra {
namespace {

// The download is given up on the first tick of the one-second timer beyond this.
constexpr int kLoadingSeconds = 10;
constexpr float kSecondsToAssignment = 0.5F;
constexpr float kSecondsToController = 1;
// With nothing to download, the title would otherwise be gone before it is read.
constexpr float kSecondsToControllerWhenLocal = 2;

void AssignAdsKeys(const Ads& ads) {
  AdConstants::admobAppID = ads.admobAppID;
  AdConstants::admobBanner = ads.admobBanner;
  AdConstants::admobRewarded = ads.admobRewarded;
  AdConstants::admobStatic = ads.admobStatic;
  AdConstants::admobVideo = ads.admobVideo;
  AdConstants::unityAppID = ads.unity_app_id;
  AdConstants::applovinAppID = ads.applovinAppID;
  AdConstants::ironSourceAppID = ads.ironSourceAppID;
  AdConstants::fbBannerID = ads.fbBanner;
  AdConstants::fbInterstitial = ads.fbInterstitial;
  AdConstants::fbRewardedID = ads.fbRewarded;
  AdConstants::crossPromoArray = ads.crossPromoArray;
  AdConstants::crossPromoVideoAd = ads.crossPromoVideoAd;
}

int integerOrDefault(std::string_view text, std::string_view defaultText) {
  return parseInteger(text).value_or(parseCount(defaultText));
}

void AssignAdsPriority(const Ads& ads) {
  AdConstants::onBecomeActiveValues = ads.onBecomeActive;
  AdConstants::onGameoverValues = ads.onGameover;
  AdConstants::onHalfSummaryMenuValues = ads.onHalfSummaryMenu;
  AdConstants::onMainMenuValues = ads.onMainMenu;
  AdConstants::onPauseValues = ads.onPauseMenu;
  AdConstants::onPlayingValues = ads.onPlaying;
  AdConstants::onRewardedValues = ads.onRewarded;
  AdConstants::moreGamesPreferenceItem = integerOrDefault(ads.onMoreGames.substr(0, 1), Ads().onMoreGames);
}

void AssignGameSpecs(const Ads& ads) {
  AdConstants::packageName = ads.appLink;
  AdConstants::developerAccountLink = ads.accountLink;
  AdConstants::promotedGameLink = ads.promotedAppLink;
}

void AssignAdsSpecs(const Ads& ads) {
  const Ads defaults;
  const auto strict = [&](std::string Ads::*field) { return integerOrDefault(ads.*field, defaults.*field); };
  AdConstants::adSwitch = strict(&Ads::adsSwitch);
  AdConstants::adAfterPlay = strict(&Ads::adAfterPlay);
  AdConstants::timeToDelayAds = static_cast<float>(strict(&Ads::TimetoDelayAdinSeconds));
  AdConstants::shouldBannerShowInMatch = strict(&Ads::shouldbanneradshowinmatch);
  AdConstants::mainmenucount = parseCount(ads.mainmenucount);
  AdConstants::gameovercount = parseCount(ads.gameovercount);
  AdConstants::pausemenucount = parseCount(ads.pausemenucount);
  AdConstants::onbecomeactivecount = parseCount(ads.onbecomeactivecount);
  AdConstants::onplayingcount = parseCount(ads.onplayingcount);
}

}  // namespace

void AdloadPlistJsonData::onStart() {
  if (isLocalJson) {
    useLocalCopy();
    log::debug("local fetching");
    return;
  }
  startRoutine(download());
  callAfter(1, &AdloadPlistJsonData::timer);
}

Routine AdloadPlistJsonData::download() {
  const http::Download www(androidLinkJson, {.bytes = kMaxAdConfigBytes});
  while (!www.done()) co_await nextFrame();
  AdConstants::isInternetConnected = www.succeeded();
  if (adstate_.empty() && !loadfromJson(www.body(), "ONLINE")) useLocalCopy();
}

void AdloadPlistJsonData::timer() {
  if (!adstate_.empty()) return;
  if (++loadTimer_ <= kLoadingSeconds) {
    callAfter(1, &AdloadPlistJsonData::timer);
    return;
  }
  log::debug("loaded 100%");
  useLocalCopy();
}

void AdloadPlistJsonData::useLocalCopy() {
  if (loadfromJson(files::read(jsonfile, kMaxAdConfigBytes).value_or(""), "LOCAL")) return;
  log::warning("{} is not an ad configuration; the defaults are used", jsonfile);
  loadfromJson("{}", "LOCAL");
}

bool AdloadPlistJsonData::loadfromJson(std::string_view json, std::string_view source) {
  std::optional<Ads> parsed = Ads::fromJson(json);
  if (!parsed) return false;
  adsObject_ = std::move(*parsed);
  adstate_ = source;
  callAfter(kSecondsToAssignment, &AdloadPlistJsonData::KeysAssignment);
  return true;
}

void AdloadPlistJsonData::KeysAssignment() {
  AssignAdsKeys(adsObject_);
  AssignAdsPriority(adsObject_);
  AssignGameSpecs(adsObject_);
  AssignAdsSpecs(adsObject_);
  callAfter(isLocalJson ? kSecondsToControllerWhenLocal : kSecondsToController, &AdloadPlistJsonData::PreGameDialogs);
  log::debug("state: {}", adstate_);
}

void AdloadPlistJsonData::PreGameDialogs() {
  // A second pass through the first scene takes the place of the first.
  if (AdController::instance) AdController::instance->object().destroy();
  scene::instantiate(AdController::kTemplate);
  AnalyticsManager::Instance().AdsLoadStatus(adstate_);
}

}  // namespace dunmarra
