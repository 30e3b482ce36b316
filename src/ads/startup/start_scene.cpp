#include "ads/startup/start_scene.h"

#include "ads/analytics/game_analytics_manager.h"
#include "ads/startup/config_loader.h"
#include "ads/startup/plugin_call_back_manager.h"
#include "ads/startup/title_layout.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"

namespace dunmarra {

void buildStartScene() {
  Object& title = scene::instantiate(kTitleScreen);
  // What lasts the whole run is there already when a developer comes back to this scene.
  if (!scene::find<PluginCallBackManager>()) {
    Object& services = scene::createObject("StartUp");
    services.add<PluginCallBackManager>().loadingMenu = title;
    services.add<GameAnalyticsManager>();
    services.add<FirebaseManager>();
  }

  auto& loader = scene::createObject("AdConfiguration").add<AdloadPlistJsonData>();
  loader.androidLinkJson = settings::text("adConfigUrl");
  loader.isLocalJson = loader.androidLinkJson.empty();
}

}  // namespace dunmarra
