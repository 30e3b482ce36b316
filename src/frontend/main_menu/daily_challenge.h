#pragma once

#include <optional>

#include "platform/services/calendar.h"

namespace dunmarra {

/// When the daily challenge is on offer. It reads the stored dates once, as it is made.
class DailyChallenge {
 public:
  DailyChallenge();

  /// Nothing while a challenge is on offer.
  std::optional<std::chrono::seconds> timeLeft(calendar::DateTime now) const;
  /// Starts the wait for the next one. This one stays on offer until a match is started.
  static void accept(calendar::DateTime now);

 private:
  calendar::DateTime oldDate_;
  calendar::DateTime nextDate_;
};

}  // namespace dunmarra
