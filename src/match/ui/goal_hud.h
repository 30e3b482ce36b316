#pragma once

#include <string>

namespace dunmarra {

/// The goal banner.
struct GoalHud {
  /// Of the side that has just scored. The director writes them before he shows the banner.
  static inline std::string totalGoals;
  static inline std::string flag;
  static inline std::string teamName;
};

}  // namespace dunmarra
