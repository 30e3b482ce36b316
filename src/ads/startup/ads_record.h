#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dunmarra {

/// The ad configuration as it is stored and downloaded: one JSON object with these keys. `docs/ads.md` explains them.
struct Ads {
  /// Identifiers and promoted media default to the "adDefaults" settings.
  Ads();

  /// Nothing for a text that is not a JSON object. A key that is missing or of another type keeps its default.
  static std::optional<Ads> fromJson(std::string_view json);
  /// With an empty line between the members, and between the elements of a list.
  std::string toJson() const;

  struct Field {
    std::string_view key;
    std::variant<std::string Ads::*, std::vector<std::string> Ads::*> member;
  };
  /// In the order of the file.
  static std::span<const Field> fields();

  std::string appLink, accountLink, promotedAppLink;
  std::string Extras_key = "(0_off) (1_fb^s) (2_fb^v) (3_uni^v) (4_uni^r)";
  std::string adAfterPlay = "0";
  std::string TimetoDelayAdinSeconds = "10";
  std::string shouldbanneradshowinmatch = "1";
  std::string mainmenucount = "1", gameovercount = "1", pausemenucount = "1", onbecomeactivecount = "1",
              onplayingcount = "1";
  std::string adsSwitch = "1";
  std::string admobAppID, admobBanner, admobStatic, admobVideo, admobRewarded, admobNative;
  std::string unity_app_id, applovinAppID, ironSourceAppID;
  std::string fbAppID, fbBanner, fbInterstitial, fbRewarded;
  std::vector<std::string> crossPromoArray, crossPromoVideoAd;
  std::string onBecomeActive = "0";
  std::string onGameover = "6+5+1+2+3+21";
  std::string onHalfSummaryMenu = "6+5+1+2+3+21";
  std::string onMainMenu = "1+2+3+21";
  std::string onPauseMenu = "1+2+3+21";
  std::string onPlaying = "0";
  std::string onRewarded = "9+12+8+10+20";
  std::string onMoreGames = "1";
};

/// The most that a configuration may take, on disk or on the wire.
inline constexpr size_t kMaxAdConfigBytes = size_t{256} << 10U;

/// Where the shipped configuration is.
std::string shippedAdConfigPath();

/// A decimal integer, with or without a sign and blanks around it.
std::optional<int> parseInteger(std::string_view text);
/// How often a moment shows: 0, which is never, for all but a whole number from 1 up.
int parseCount(std::string_view text);

}  // namespace dunmarra
