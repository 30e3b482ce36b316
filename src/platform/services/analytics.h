#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// Custom events. The local service adds each as one JSON line to `analytics.jsonl` in the data folder; nothing
/// leaves the machine. A full file becomes `analytics.old.jsonl`, so the two never take more than half a megabyte.
namespace dunmarra::analytics {

struct Parameter {
  std::string key;
  std::variant<std::string, int> value;
};

void send(std::string_view event, std::initializer_list<Parameter> parameters);

}  // namespace dunmarra::analytics

/// The second service, which gathers by itself and is only ever switched on. The local one gathers nothing.
namespace dunmarra::usage_reports {

/// Empty when the service has all that it needs, or else what is wrong. The local one needs nothing, and fails only
/// as the setting "testUsageReports.fault" says.
std::string checkDependencies();
void enableCollection();

}  // namespace dunmarra::usage_reports
