#pragma once

#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {

/// The way into the store, for the screens that lead there.
struct StoreEntry {
  /// A quick buy offers the smallest pack that covers `GameConstants::neededCoins`.
  enum class StoreMenuState { SELF_BUY, QUICK_BUY };

  static inline StoreMenuState state = StoreMenuState::SELF_BUY;

  /// Over the present screen. Does nothing while the store is open.
  static void open(StoreMenuState purpose = StoreMenuState::SELF_BUY) {
    if (scene::findWithTag("StoreMenu")) return;
    state = purpose;
    scene::instantiate(templates::kStoreMenu);
  }
};

}  // namespace dunmarra
