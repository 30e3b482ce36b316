#pragma once

#include "ads/ad_constants.h"
#include "ads/subscriptions.h"
#include "platform/scene/component.h"

// Components that tie a scene object to the ad side. No scene of the game carries one at present.
namespace dunmarra {

/// Leads on from a first scene that has no `PluginCallBackManager`.
class SceneLoadingScript : public Component {
 public:
  void onEnable() override;
  void onDisable() override { subscriptions_.clear(); }

 private:
  Subscriptions subscriptions_;
};

/// Sets the banner and raises a moment whenever its object is switched on.
class AdsCallingManager : public Component {
 public:
  void CallAd();

  bool showBanner = false;
  bool showAd = true;
  AdConstants::States currentState = AdConstants::States::OnGameOver;

  void onEnable() override;
};

/// Tells the ad controller which of a scene's placeholders stands where the banner goes.
class BannerAdsManager : public Component {
 public:
  Handle<Object> top, bottom, topLeft, topRight, bottomLeft, bottomRight;

  void onStart() override;
};

/// Switches its object off when that is switched on with no network.
class CheckIfInternet : public Component {
 public:
  void onEnable() override;
};

}  // namespace dunmarra
