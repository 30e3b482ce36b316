#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dunmarra {

/// The ad settings, which start-up fills from the configuration, and the state that the ad classes share.
struct AdConstants {
  /// The moments at which the game offers to show an ad.
  enum class States {
    OnGameOver,
    OnPlaying,
    OnBecomeActive,
    OnPause,
    OnMainMenu,
    OnMoreGames,
    OnHalfSummaryMenu,
    Default,
    OnRewarded,
  };

  // Identifiers at the networks
  static inline std::string admobAppID, admobBanner, admobStatic, admobVideo, admobRewarded;
  static inline std::string unityAppID, unityVideoID = "video", unityRewardedVideoID = "rewardedVideo";
  static inline std::string fbBannerID, fbInterstitial, fbRewardedID;
  static inline std::string applovinAppID, ironSourceAppID;

  /// 0 switches every moment off, the rewarded one too.
  static inline int adSwitch = 1;
  /// Banners show, on any screen, only while this is 1.
  static inline int shouldBannerShowInMatch = 1;
  /// While not 0, the menu, kick-off and pause moments stay quiet. The first half time or full time clears it.
  static inline int adAfterPlay = 0;
  /// Seconds of quiet after a return from the background.
  static inline float timeToDelayAds = 5;

  /// A moment shows an ad on every so many calls; 0 switches it off.
  static inline int mainmenucount = 0, gameovercount = 0, pausemenucount = 0, onbecomeactivecount = 0,
                    onplayingcount = 0;
  /// The calls so far in this run.
  static inline int mainmenucount_local = 0, gameovercount_local = 0, pausemenucount_local = 0,
                    onbecomeactivecount_local = 0, onplayingcount_local = 0;
  /// The ad codes that a moment tries in turn, such as "1+2+3+21".
  static inline std::string onBecomeActiveValues, onMainMenuValues, onPlayingValues, onPauseValues,
      onHalfSummaryMenuValues, onGameoverValues, onRewardedValues;

  /// This game's own package id at the store.
  static inline std::string packageName;
  /// Where "more games" leads: 1 to the developer's page, 2 to the promoted game, 3 to a full-time ad.
  static inline int moreGamesPreferenceItem = 0;
  static inline std::string promotedGameLink, developerAccountLink;
  /// Image address, package id, image file name, title, icon address, icon file name.
  static inline std::vector<std::string> crossPromoArray;
  /// Video address, package id, video file name.
  static inline std::vector<std::string> crossPromoVideoAd;

  /// The moment that `AdController::ChangeState` serves.
  static inline States currentState = States::OnGameOver;
  /// The download of the configuration ended without an error.
  static inline bool isInternetConnected = false;
  /// Until the first visit to the main menu in this run.
  static inline bool isfirstTime = true;
  /// The moment's codes are tried for as long as this is set. Whatever shows an ad clears it.
  static inline bool showAd = false;
  /// A reward is owed. The first network to report one pays it and clears this.
  static inline bool isRewardedAd = false;
  /// Set for as long as a reward is being paid.
  static inline bool sawRewardedAd = false;

  /// False once the user has had the ads removed.
  static bool shouldDisplayAds();
  static void disableAds();
  /// False once the user has gone from the rate dialog to the store.
  static bool shouldDisplayRateMenu();
  static void userHasRatedApp();
  static bool userConsentFunc();
  static bool checkPackageAppIsPresent(std::string_view package);
};

}  // namespace dunmarra
