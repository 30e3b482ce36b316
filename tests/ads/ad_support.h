#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ads/ad_controller.h"
#include "platform/base/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "state/names.h"
#include "support/harness.h"

namespace dunmarra::test {

using Texts = std::vector<std::string>;

inline std::string dataFile(std::string_view name) {
  return paths::dataFolder() + "/" + std::string(name);
}

/// Makes `json` the local configuration, and an empty scene the menu.
inline void useLocalConfig(std::string_view json) {
  files::writeSafely(dataFile("local.json"), json);
  settings::overlay(fmt::format(R"({{"localAdConfig": "{}"}})", dataFile("local.json")));
  scene::registerScene(scenes::kMainMenuScene, [] {});
}

/// Goes through start-up with that configuration.
inline void startWith(std::string_view json) {
  useLocalConfig(json);
  loadScene(scenes::kStartScene);
  wait(4);
  ASSERT_EQ(scene::name(), scenes::kMainMenuScene);
}

/// The parameters of the analytics events of that name so far, as JSON without the braces.
inline Texts events(std::string_view name) {
  const std::string start = fmt::format(R"({{"event":"{}","parameters":{{)", name);
  Texts found;
  std::istringstream lines(files::read(dataFile("analytics.jsonl")).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(start)) found.push_back(line.substr(start.size(), line.find('}') - start.size()));
  }
  return found;
}

/// The same, as just the text of each one's only parameter.
inline Texts eventValues(std::string_view name) {
  Texts values = events(name);
  for (std::string& value : values) {
    value.pop_back();
    value.erase(0, value.rfind('"') + 1);
  }
  return values;
}

inline void forgetEvents() {
  files::writeSafely(dataFile("analytics.jsonl"), "");
}

}  // namespace dunmarra::test
