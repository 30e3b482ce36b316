#pragma once

#include <string>
#include <string_view>

#include "ads/startup/ads_record.h"
#include "platform/scene/component.h"

namespace dunmarra {

/// Gets the ad configuration, copies it into `AdConstants` and creates the ad controller, which leads on to the menu.
/// Whatever the server or the local copy holds, it gets there.
class AdloadPlistJsonData : public Component {
 public:
  /// Where the configuration is downloaded from.
  std::string androidLinkJson;
  /// Use the local copy and download nothing.
  bool isLocalJson = true;

  /// Goes on to the next scene without waiting for the controller.
  static void loadScene();

  void onStart() override;

 private:
  Routine download();
  void timer();
  void useLocalCopy();
  bool loadfromJson(std::string_view json);
  void use(Ads configuration, std::string_view source);
  void KeysAssignment();
  void PreGameDialogs();

  Ads adsObject_;
  /// "ONLINE" or "LOCAL"; empty while the download is awaited.
  std::string adstate_;
  int loadTimer_ = 0;
};

}  // namespace dunmarra
