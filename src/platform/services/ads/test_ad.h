#pragma once

#include <string_view>
#include <vector>

#include "platform/services/ads/ad_slot.h"
#include "platform/ui/controls.h"

namespace dunmarra::templates {

// With the game's other paths in state/names.h, but the platform opens them.
inline constexpr std::string_view kBannerAd = "Ads/Banner";
inline constexpr std::string_view kInterstitialAd = "Ads/Interstitial";
inline constexpr std::string_view kRewardedAd = "Ads/Rewarded";
inline constexpr std::string_view kOfferWallAd = "Ads/OfferWall";

}  // namespace dunmarra::templates

namespace dunmarra {

/// An ad of the local service while it is on the screen. The game gives it its look: for each kind it registers a
/// template under `templatePath`, with this component on the root and the handles that the kind needs.
class TestAd : public Component {
 public:
  static std::string_view templatePath(AdKind kind);
  /// The ad outlives the scene.
  static Object& open(AdSlot& slot);

  /// A test ad leads nowhere: only its network hears of the tap.
  void clickAd() { report(AdEvent::Clicked); }
  void closeAd();
  /// Leaves a rewarded ad before its end.
  void skipAd() { closeAd(); }

  /// Takes the letter of the network.
  Handle<ui::Label> networkLetter;

  // A banner: the card is placed within the strip, which the game's screens keep clear of.
  Handle<ui::Widget> strip;
  Handle<ui::Widget> card;

  // A rewarded ad: the first two are shown before and after the countdown's end.
  Handle<Object> whileWatching;
  std::vector<Handle<Object>> whenWatched;
  Handle<ui::Label> secondsLeft;
  Handle<ui::Sprite> dial;

 private:
  void placeBanner(const AdRequest& request);
  Routine countDown(float seconds);
  void showWatched(bool watched);
  void report(AdEvent event);

  Handle<AdSlot> slot_;
};

}  // namespace dunmarra
