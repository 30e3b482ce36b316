/*
 * Plays the part of an ad network for one slot: loading is a timed wait, showing opens a `TestAd`,
 * and settings decide the delay and the failures. `load` starts `fetch`, whose result sets
 * `ready_`. `show` acts on that, and for a banner also leaves a wish in `bannerWanted_` that
 * `fetch` can fulfil later. Listeners to `events` may call back into the slot, so its state is
 * updated before a signal goes out.
 */
#include "platform/services/ads/ad_slot.h"

#include <array>

#include "platform/scene/scene.h"
#include "platform/services/ads/test_ad.h"
#include "platform/storage/settings.h"

namespace dunmarra {
namespace {

constexpr float kLoadSeconds = 0.3F;
// Indexed by `AdKind`, so the order must match it.
constexpr auto kKindKeys = std::to_array<std::string_view>({"banner", "interstitial", "rewarded", "offerWall"});

std::string sharedKey(std::string_view option) {
  return fmt::format("testAds.{}", option);
}

}  // namespace

void AdSlot::onCreate() {
  if (request_.reloads) load();
}

void AdSlot::load() {
  ready_ = false;
  // Ends a fetch still under way, so that only the newest one reports.
  stopRoutines();
  startRoutine(fetch());
}

Routine AdSlot::fetch() {
  log::debug("test ads: loading {}, unit \"{}\", app id given: {}, for children: {}, personalised: {}", name(),
             request_.unitId, !request_.appId.empty(), request_.childDirected, request_.personalised);
  co_await waitRealSeconds(settingSeconds("loadSeconds", kLoadSeconds));
  ready_ = settingFlag("fills", true);
  // Only now, so that the screen does not jump between one banner and the next.
  removeBanner();
  events(ready_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
  // Checked after the signal, since a listener may already have called `show` or `hide`.
  if (ready_ && bannerWanted_ && !banner_) present();
}

void AdSlot::show() {
  if (request_.kind == AdKind::Banner) {
    bannerWanted_ = true;
    if (ready_ && !banner_) present();
  } else if (std::exchange(ready_, false)) {
    // The ad is used up even if `present` reports `FailedToShow`.
    present();
    if (request_.reloads) load();
  }
}

void AdSlot::hide() {
  bannerWanted_ = false;
  removeBanner();
}

void AdSlot::removeBanner() {
  if (banner_) banner_->destroy();
  banner_ = nullptr;
}

void AdSlot::present() {
  if (!settingFlag("shows", true)) {
    events(AdEvent::FailedToShow);
    return;
  }
  Object& ad = TestAd::open(*this);
  if (request_.kind == AdKind::Banner) banner_ = ad;
  events(AdEvent::Opened);
}

std::string AdSlot::name() const {
  const auto network = static_cast<char>('a' + static_cast<int>(request_.network));
  return fmt::format("{}.{}", network, kKindKeys.at(static_cast<size_t>(request_.kind)));
}

std::string AdSlot::settingKey(std::string_view option) const {
  return fmt::format("testAds.{}.{}", name(), option);
}

// For an interstitial of network C, `testAds.c.interstitial.loadSeconds` comes first, then
// `testAds.loadSeconds`, then the fallback.
float AdSlot::settingSeconds(std::string_view option, float fallback) const {
  return static_cast<float>(settings::number(settingKey(option), settings::number(sharedKey(option), fallback)));
}

bool AdSlot::settingFlag(std::string_view option, bool fallback) const {
  return settings::flag(settingKey(option), settings::flag(sharedKey(option), fallback));
}

}  // namespace dunmarra
