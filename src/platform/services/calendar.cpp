/*
 * Tells the local time from the machine's clock when the device is live, and otherwise from a
 * fixed start plus the ticks; a shared offset is added to both. It also turns times into text of
 * one form and back, and the reader uses the writer to check its own result.
 */
#include "platform/services/calendar.h"

#include <charconv>
#include <ctime>

#include <fmt/core.h>

#include "platform/scene/clock.h"
#include "platform/services/device.h"

namespace dunmarra::calendar {
namespace {

namespace chrono = std::chrono;

chrono::seconds moved{0};

DateTime machineTime() {
  const std::time_t utc = std::time(nullptr);
  std::tm local{};
  localtime_r(&utc, &local);
  // The offset is in seconds east of UTC, summer time included: two hours ahead adds 7200.
  return DateTime(chrono::seconds(utc + local.tm_gmtoff));
}

}  // namespace

DateTime now() {
  if (device::live()) return machineTime() + moved;
  static const DateTime start = machineTime();
  return start + chrono::seconds(clock::ticks() / clock::kTicksPerSecond) + moved;
}

void moveBy(chrono::seconds offset) {
  // Moves add up: 3600 and then -600 leave the date 3000 seconds ahead.
  moved += offset;
}

std::string toText(DateTime time) {
  // Rounds towards the earlier day even before 1970, so the time of day is never negative.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss timeOfDay(time - midnight);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()}, unsigned{date.day()},
                     int{date.year()}, timeOfDay.hours().count(), timeOfDay.minutes().count(),
                     timeOfDay.seconds().count());
}

std::optional<DateTime> fromText(std::string_view text) {
  constexpr std::string_view kForm = "MM/DD/YYYY hh:mm:ss";
  if (text.size() != kForm.size()) return std::nullopt;
  const auto field = [&](std::string_view letters) {
    // Case tells the fields apart: "MM" is found at 0, "mm" at 14.
    const char* first = text.data() + kForm.find(letters);
    unsigned value = 0;
    std::from_chars(first, first + letters.size(), value);
    return value;
  };

  const chrono::year_month_day date(chrono::year(static_cast<int>(field("YYYY"))), chrono::month(field("MM")),
                                    chrono::day(field("DD")));
  if (!date.ok()) return std::nullopt;
  const DateTime time = chrono::local_days(date) + chrono::hours(field("hh")) + chrono::minutes(field("mm")) +
                        chrono::seconds(field("ss"));
  // Writing it back shows up a stray character or a 25th hour.
  return toText(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace dunmarra::calendar
