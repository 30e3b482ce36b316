#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// The local date and time. The real program follows the machine's clock. Anywhere else the calendar starts at the
/// machine's time and then runs with the ticks, so that a wait is as long in a fast replay as in play.
namespace dunmarra::calendar {

using DateTime = std::chrono::local_seconds;

DateTime now();
/// Moves the date for the rest of the run, forwards or back.
void moveBy(std::chrono::seconds offset);

/// Month first, whatever the device's culture: "07/02/2017 15:42:32" is in July.
std::string toText(DateTime time);
/// Nothing for any other form, or for a date that does not exist.
std::optional<DateTime> fromText(std::string_view text);

}  // namespace dunmarra::calendar
