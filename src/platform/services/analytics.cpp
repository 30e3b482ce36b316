#include "platform/services/analytics.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/scene/clock.h"

namespace dunmarra::analytics {
namespace {

constexpr std::streamoff kMaxFileBytes = 256 * 1024;

std::ofstream openWithRoomFor(std::streamoff bytes) {
  constexpr auto kAtTheEnd = std::ios::app | std::ios::ate;
  const std::string path = paths::dataFolder() + "/analytics.jsonl";
  std::ofstream file(path, kAtTheEnd);
  if (!file || file.tellp() + bytes <= kMaxFileBytes) return file;
  if (std::rename(path.c_str(), (paths::dataFolder() + "/analytics.old.jsonl").c_str()) != 0) {
    return std::ofstream(path, std::ios::trunc);
  }
  return std::ofstream(path, kAtTheEnd);
}

}  // namespace

void send(std::string_view event, std::initializer_list<Parameter> parameters) {
  using Json = nlohmann::ordered_json;
  Json record{{"event", event}, {"parameters", Json::object()}, {"tick", clock::ticks()}};
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { record["parameters"][parameter.key] = value; }, parameter.value);
  }
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (!(openWithRoomFor(std::ssize(line)) << line << std::flush)) {
    log::warning("the analytics event {} could not be written", event);
  }
}

}  // namespace dunmarra::analytics

namespace dunmarra::usage_reports {

std::string checkDependencies() {
  return access(paths::dataFolder().c_str(), W_OK) == 0 ? "" : "the data folder is not writable";
}

void enableCollection() {
  log::debug("usage reports: collection is on");
}

}  // namespace dunmarra::usage_reports
