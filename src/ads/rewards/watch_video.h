#pragma once

#include "platform/scene/component.h"

namespace dunmarra {

/// Put on a button of the career map, it asks for a rewarded video as soon as a finger goes down on it.
class WatchVideo : public Component {
 public:
  /// The highest open level, as of the start of the map.
  static inline int currentLevelNumber = 0;

  static void CheckUnlockedLevel();
  static bool IsLevelLocked(int number);
  /// A reward in place of the coins: three stars for the highest open level. The button then goes.
  void OnVideoComplete();

  void onStart() override { CheckUnlockedLevel(); }
  void onPointerPress() override;
};

}  // namespace dunmarra
