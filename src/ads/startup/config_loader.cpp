#include "ads/startup/config_loader.h"

#include "ads/ad_constants.h"
#include "ads/ad_controller.h"
#include "ads/analytics/analytics_manager.h"
#include "ads/startup/ad_config.h"
#include "ads/startup/plugin_call_back_manager.h"
#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {
namespace {

// The download is given up on the first tick of the one-second timer beyond this.
constexpr int kLoadingSeconds = 10;
constexpr float kSecondsToAssignment = 0.5F;
constexpr float kSecondsToController = 1;
// With nothing to download, the title would otherwise be gone before it is read.
constexpr float kSecondsToControllerWhenLocal = 2;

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

void AdloadPlistJsonData::loadScene() {
  loadNextSceneAsync();
}

Routine AdloadPlistJsonData::download() {
  const http::Download www(androidLinkJson, {.bytes = kMaxAdConfigBytes});
  while (!www.done()) co_await nextFrame();
  AdConstants::isInternetConnected = www.succeeded();
  if (adstate_.empty() && !loadfromJson(www.body())) useLocalCopy();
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
  use(readLocalAdConfig(), "LOCAL");
}

bool AdloadPlistJsonData::loadfromJson(std::string_view json) {
  std::optional<Ads> parsed = Ads::fromJson(json);
  if (parsed) use(std::move(*parsed), "ONLINE");
  return parsed.has_value();
}

void AdloadPlistJsonData::use(Ads configuration, std::string_view source) {
  adsObject_ = std::move(configuration);
  adstate_ = source;
  callAfter(kSecondsToAssignment, &AdloadPlistJsonData::KeysAssignment);
}

void AdloadPlistJsonData::KeysAssignment() {
  assignAdConstants(adsObject_);
  callAfter(isLocalJson ? kSecondsToControllerWhenLocal : kSecondsToController, &AdloadPlistJsonData::PreGameDialogs);
  log::debug("state: {}", adstate_);
}

void AdloadPlistJsonData::PreGameDialogs() {
  // A second pass through the first scene takes the place of the first.
  if (AdController::instance) AdController::instance->object().destroy();
  scene::instantiate(templates::kAdController);
  AnalyticsManager::Instance().AdsLoadStatus(adstate_);
}

}  // namespace dunmarra
