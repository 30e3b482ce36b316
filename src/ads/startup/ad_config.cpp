/*
 * Reads the local ad configuration, and spreads the texts of a configuration over the static
 * AdConstants. Identifiers and links are copied as they are, lists of ad codes must first pass
 * AdController's check, and switches, delays and counts are turned into numbers. Reading and
 * assigning are separate steps, so a configuration from elsewhere can go through the same
 * assignment.
 */
#include "ads/startup/ad_config.h"

#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace dunmarra {
namespace {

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

// Only a text that is no integer gives way to the default: "abc" with the default "10" gives 10,
// but "-3" is returned as -3. The default goes through parseCount, so the fallback is never
// negative.
int integerOrDefault(std::string_view text, std::string_view defaultText) {
  return parseInteger(text).value_or(parseCount(defaultText));
}

/// A list that no one would write, such as a quarter megabyte of "2+2+2", would cost seconds at every moment.
std::string sensibleList(std::string_view key, const std::string& list) {
  if (AdController::isSensibleList(list)) return list;
  log::info("The ad codes of {} are too many ({} characters); that moment is taken as not configured", key,
            list.size());
  return {};
}

void AssignAdsPriority(const Ads& ads) {
  AdConstants::onBecomeActiveValues = sensibleList("onBecomeActive", ads.onBecomeActive);
  AdConstants::onGameoverValues = sensibleList("onGameover", ads.onGameover);
  AdConstants::onHalfSummaryMenuValues = sensibleList("onHalfSummaryMenu", ads.onHalfSummaryMenu);
  AdConstants::onMainMenuValues = sensibleList("onMainMenu", ads.onMainMenu);
  AdConstants::onPauseValues = sensibleList("onPauseMenu", ads.onPauseMenu);
  AdConstants::onPlayingValues = sensibleList("onPlaying", ads.onPlaying);
  AdConstants::onRewardedValues = sensibleList("onRewarded", ads.onRewarded);
  // Only the first character counts, so "25" gives 2, and an empty text gives the default. Both
  // arguments are views into temporary strings, which live until this statement ends; keeping such
  // a view any longer would leave it dangling.
  AdConstants::moreGamesPreferenceItem = integerOrDefault(ads.onMoreGames.substr(0, 1), Ads().onMoreGames);
}

void AssignGameSpecs(const Ads& ads) {
  AdConstants::packageName = ads.appLink;
  AdConstants::developerAccountLink = ads.accountLink;
  AdConstants::promotedGameLink = ads.promotedAppLink;
}

void AssignAdsSpecs(const Ads& ads) {
  const Ads defaults;
  // Takes a pointer to a member, so that the value and its default come from the same field of the
  // two records and can't be mixed up.
  const auto strict = [&](std::string Ads::*field) { return integerOrDefault(ads.*field, defaults.*field); };
  AdConstants::adSwitch = strict(&Ads::adsSwitch);
  AdConstants::adAfterPlay = strict(&Ads::adAfterPlay);
  AdConstants::timeToDelayAds = static_cast<float>(strict(&Ads::TimetoDelayAdinSeconds));
  AdConstants::shouldBannerShowInMatch = strict(&Ads::shouldbanneradshowinmatch);
  // The counts don't look at the defaults: "x" or "-2" gives 0 here, although a default record
  // holds "1".
  AdConstants::mainmenucount = parseCount(ads.mainmenucount);
  AdConstants::gameovercount = parseCount(ads.gameovercount);
  AdConstants::pausemenucount = parseCount(ads.pausemenucount);
  AdConstants::onbecomeactivecount = parseCount(ads.onbecomeactivecount);
  AdConstants::onplayingcount = parseCount(ads.onplayingcount);
}

}  // namespace

Ads readLocalAdConfig() {
  std::string path = settings::text("localAdConfig");
  if (path.empty()) path = shippedAdConfigPath();
  // If nothing could be read, the empty text takes its place. That isn't JSON, so a missing file
  // ends in the same warning and the same defaults as a broken one.
  std::optional<Ads> parsed = Ads::fromJson(files::read(path, kMaxAdConfigBytes).value_or(""));
  if (!parsed) log::warning("{} is not an ad configuration; the defaults are used", path);
  return parsed.value_or(Ads());
}

void assignAdConstants(const Ads& ads) {
  AssignAdsKeys(ads);
  AssignAdsPriority(ads);
  AssignGameSpecs(ads);
  AssignAdsSpecs(ads);
}

}  // namespace dunmarra
