/*
 * Works out from two stored dates and a stored switch whether a daily challenge is open and, if
 * not, how long the wait still is.
 */
#include "frontend/main_menu/daily_challenge.h"

#include <algorithm>

#include "state/stored.h"

namespace dunmarra {
namespace {

constexpr std::chrono::days kInterval{1};

calendar::DateTime lastAccepted() {
  const stored::Text& date = stored::kChallengeDate;
  // The argument of value_or is evaluated on each call, so the fallback must be a readable date
  // even when the stored one is.
  return calendar::fromText(date.get()).value_or(*calendar::fromText(date.fallback));
}

}  // namespace

DailyChallenge::DailyChallenge()
    : oldDate_(lastAccepted()),
      nextDate_(calendar::fromText(stored::kNextChallengeDate.get()).value_or(oldDate_ + kInterval)) {}

std::optional<std::chrono::seconds> DailyChallenge::timeLeft(calendar::DateTime now) const {
  // The switch is read afresh while the dates stay as loaded, so accept() takes effect on an
  // existing object at once.
  if (stored::kChallengeOffered.isOn() || now - oldDate_ >= kInterval) return std::nullopt;
  return std::chrono::duration_cast<std::chrono::seconds>(nextDate_ - now);
}

void DailyChallenge::accept(calendar::DateTime now) {
  stored::kChallengeOffered.set(1);
  stored::kChallengeDate.set(calendar::toText(now));
}

}  // namespace dunmarra
