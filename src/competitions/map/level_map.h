#pragma once

#include <vector>

#include <sigc++/signal.h>

#include "platform/ui/controls.h"

namespace dunmarra {

/// The numbered levels along the map's road. It knows their stars and locks, and nothing of what a level is.
class LevelMap : public Component {
 public:
  static int levelCount();
  /// The highest open level that is on the map.
  static int newestLevel();

  void levelClicked(Object& button);

  /// An open level has been tapped.
  sigc::signal<void(int level)> levelReached;
  /// The first level's comes first.
  std::vector<Handle<Object>> buttons;
};

/// Fills `layer` with the scrolling map, opened at the newest level.
LevelMap& addLevelMap(ui::Layer& layer);

}  // namespace dunmarra
