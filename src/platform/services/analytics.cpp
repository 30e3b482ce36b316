/*
 * Writes each event as a line of JSON at the end of a log file, which is first moved aside when
 * the new line would overfill it.
 */
#include "platform/services/analytics.h"

#include <cstdio>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/scene/clock.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace dunmarra::analytics {
namespace {

constexpr size_t kMaxFileBytes = size_t{256} << 10U;

void appendLine(const std::string& line) {
  const std::string path = paths::dataFolder() + "/analytics.jsonl";
  struct stat file {};
  // A missing file fails `lstat` and so counts as not full. A line that brings the file to exactly
  // 262144 bytes still goes in.
  const bool full = ::lstat(path.c_str(), &file) == 0 && file.st_size + line.size() > kMaxFileBytes;
  // Renaming replaces the previous old log. Should that fail, the full file is dropped with its
  // events.
  if (full && std::rename(path.c_str(), (paths::dataFolder() + "/analytics.old.jsonl").c_str()) != 0) {
    std::remove(path.c_str());
  }
  files::append(path, line);
}

}  // namespace

void send(std::string_view event, std::initializer_list<Parameter> parameters) {
  using Json = nlohmann::ordered_json;
  Json record{{"event", event}, {"parameters", Json::object()}, {"tick", clock::ticks()}};
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { record["parameters"][parameter.key] = value; }, parameter.value);
  }
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  appendLine(record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace dunmarra::analytics

namespace dunmarra::usage_reports {

std::string checkDependencies() {
  return settings::text("testUsageReports.fault");
}

void enableCollection() {
  log::debug("usage reports: collection is on");
}

}  // namespace dunmarra::usage_reports
