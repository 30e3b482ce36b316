#pragma once

#include <functional>
#include <string_view>

#include <sigc++/signal.h>

#include "platform/scene/component.h"
#include "platform/services/calendar.h"
#include "state/names.h"

namespace dunmarra {

class AdmobAdListener;
class ApplovinAdListener;
class FacebookAdListener;
class IronSourceAdManager;
class UnityAdListener;

/// Decides whether a moment shows an ad, and which. Start-up creates the one controller, which then lives for the
/// whole run. Screens reach it through `ads/ads.h`.
class AdController : public Component {
 public:
  static constexpr std::string_view kTag = "UI";

  /// Empty before start-up has finished.
  static inline Handle<AdController> instance;
  /// Raised once, a second after the controller's creation.
  static inline sigc::signal<void()> loadNextScene;
  static inline sigc::signal<void()> gaveRewardMethod;
  /// A rewarded video was asked for and there is none.
  static inline sigc::signal<void()> noRewardedVideoMethod;

  /// The gate for the moment in `AdConstants::currentState`.
  void ChangeState();
  /// Far more than a configuration would try at one moment, but as many as one frame can still afford when each
  /// sends an analytics event: a moment tries no more codes than that, and a list of more, or longer than they could
  /// be written in, counts as not configured.
  static constexpr int kMostCodes = 100;
  static constexpr size_t kMostListLength = 1024;
  static bool isSensibleList(std::string_view value);

  /// Tries a list of ad codes, such as "1+2+21", until one shows. A piece that is no number is skipped.
  void DecideandCallAd(std::string_view value);
  void DecideAd(std::string_view value) { DecideandCallAd(value); }
  /// Tries one ad code. `docs/ads.md` lists them.
  void ShowAd(int value);
  /// When there is none, it also asks the networks for one.
  bool isRewardedVideoAvailable();
  void ShowMoreGames();
  void MoreGames() { ShowMoreGames(); }
  static bool offersMoreGames();

  /// 1 is the banner of network A; 3 and 4 that of network C.
  void ShowBannerAd(int bannerAd);
  void HideBannerAd(int bannerAd);

  void PromptRateMenu();
  static void GaveReward();
  /// Downloads the page in the "probeUrl" setting, and tells whether that went well: not so without one.
  static Routine checkInternetFile(std::function<void(bool connected)> tell);

  /// The scene's placeholder at the banner's position, if it has one.
  Handle<Object> bannerType;

  void onCreate() override;
  void onApplicationPause(bool paused) override;

 private:
  Routine LoadScene();
  bool isQuietTime() const;
  void serveMoment();
  void endRewardedList();
  static void NoRewardedAdAvailable();

  Handle<AdmobAdListener> admobAds_;
  Handle<FacebookAdListener> fbAds_;
  Handle<IronSourceAdManager> isAds_;
  Handle<ApplovinAdListener> alAds_;
  Handle<UnityAdListener> unityAds_;
  /// The last return from the background.
  std::optional<calendar::DateTime> oldDate_;
};

/// The controller with its networks and the cross-promotion ads.
void buildAdController(Object& root);

}  // namespace dunmarra
