#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace dunmarra {

/// Remembers whether this is the user's first run.
class GameAnalyticsManager : public Component {
 public:
  /// No service takes these progress events, so they go no further.
  static void SendCustomEvent(std::string_view /*eventname*/) {}

  static bool isUserPlayingFirstTime();
  static void userPlayingFirstTime();
  static bool isUserCompleteingMatchFirstTime();
  static void userCompleteingMatchFirstTime();
  static void resetUserPlayingFirstTime();

  void onCreate() override;
  void onQuit() override;
};

/// Switches the second analytics service on.
class FirebaseManager : public Component {
 public:
  void onStart() override;
};

}  // namespace dunmarra
