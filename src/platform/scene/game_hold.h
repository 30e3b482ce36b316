#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/component.h"

namespace dunmarra {

/// Keeps the game still and silent for as long as it runs. It is for what lies over the game, such as an ad: the
/// screens under it may set the time scale as they like, and find it as they left it.
class GameHold : public Component {
 public:
  void onEnable() override { ++clock::detail::holds; }
  void onDisable() override { --clock::detail::holds; }
};

}  // namespace dunmarra
