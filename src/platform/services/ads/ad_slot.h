#pragma once

#include <string>
#include <string_view>

#include <sigc++/signal.h>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dunmarra {

enum class AdNetwork { A, B, C, D, E };
enum class AdKind { Banner, Interstitial, Rewarded, OfferWall };
/// A rewarded ad that is watched to its end reports `Rewarded` before it is `Closed`.
enum class AdEvent { Loaded, FailedToLoad, Opened, FailedToShow, Clicked, Rewarded, Closed };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// What a network is told about the ads that a slot wants.
struct AdRequest {
  AdNetwork network = AdNetwork::A;
  AdKind kind = AdKind::Interstitial;
  std::string appId;
  std::string unitId;
  bool childDirected = false;
  bool personalised = true;
  /// For a network that fetches the next ad by itself, as soon as one has been shown.
  bool reloads = false;
  BannerPosition position = BannerPosition::Bottom;
  /// Of a banner, in reference pixels.
  Vec2 size{640, 64};
};

/// Holds one ad of one kind from one network at a time. The local service behind it serves test ads, and loads,
/// fails and takes its time as the "testAds" settings say for that network and kind.
class AdSlot : public Component {
 public:
  explicit AdSlot(AdRequest request) : request_(std::move(request)) {}

  /// Gives up the ad that it holds or waits for, and asks for another. One that is on the screen stays there.
  void load();
  bool ready() const { return ready_; }
  /// A full-screen ad must be ready, and is used up. A banner shows as soon as it is loaded, and until `hide`.
  void show();
  void hide();

  const AdRequest& request() const { return request_; }
  /// One of the local service's figures for this slot, or the same one for all slots, or else the fallback.
  float settingSeconds(std::string_view option, float fallback) const;

  sigc::signal<void(AdEvent)> events;

  void onCreate() override;
  void onDestroy() override { removeBanner(); }

 private:
  Routine fetch();
  bool settingFlag(std::string_view option, bool fallback) const;
  /// Such as "a.rewarded".
  std::string name() const;
  std::string settingKey(std::string_view option) const;
  void present();
  void removeBanner();

  AdRequest request_;
  Handle<Object> banner_;
  bool ready_ = false;
  bool bannerWanted_ = false;
};

}  // namespace dunmarra
