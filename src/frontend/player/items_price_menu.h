#pragma once

#include <array>

namespace dunmarra {

/// Prices in coins.
struct itemsPriceMenu {
  // The looks, by item number less one.
  static constexpr std::array glovePrice{0, 60, 70, 100, 100, 100};
  static constexpr std::array beardPrice{0, 70, 80, 100, 100, 100};
  static constexpr std::array moustachePrice{0, 60, 60, 100, 100, 100};
  static constexpr std::array shortsPrice{0, 80, 80, 100, 100, 100};
  static constexpr std::array tattoosPrice{70, 70, 70, 100, 100, 200};
  static constexpr std::array skinPrice{0, 150, 200};
  static constexpr std::array hairPrice{0, 70, 80, 100, 120, 120};

  /// By the tens of points that the step leads to.
  static constexpr std::array playerGymUpgradeLevel{0, 10, 20, 30, 40, 80, 100, 150, 200, 300, 500};
  /// By team number.
  static constexpr std::array unlockEnemyPrice{450, 400, 300, 200, 150, 100, 100, 70, 50, 0};
};

}  // namespace dunmarra
