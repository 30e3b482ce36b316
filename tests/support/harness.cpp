/*
 * Starts the engine on a fresh temporary folder for the one test of the process, and stops it and
 * removes the folder afterwards. Between the two, the helpers advance the game by whole ticks, so
 * time passes only when a test asks for it.
 */
#include "support/harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ranges>

#include <gtest/gtest.h>

#include "app/catalog.h"
#include "platform/base/catalog.h"
#include "platform/base/paths.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"

namespace dunmarra::test {
namespace {

int expectedMissingAssets = 0;

class GameEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(testing::UnitTest::GetInstance()->test_to_run_count(), 1)
        << "Each test needs a process of its own: use ctest, or a --gtest_filter that names one.";
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    engine::start({.dataFolder = folder_});
    registerGame();
  }

  void TearDown() override {
    // Stopped before its data folder is removed, so nothing is left to use it.
    engine::stop();
    EXPECT_EQ(missingAssetCount(), expectedMissingAssets) << "The log above names them.";
    std::filesystem::remove_all(folder_);
  }

 private:
  // mkdtemp replaces the X's in place, so from then on this is the real name.
  std::string folder_ = std::filesystem::temp_directory_path() / "dunmarra-test-XXXXXX";
};

}  // namespace

void tick(int count) {
  for (int i = 0; i < count; ++i) engine::tick();
}

void wait(float seconds) {
  // Rounded to the nearest tick, since cutting off could lose one to float error.
  tick(static_cast<int>(std::lround(seconds * clock::kTicksPerSecond)));
}

void loadScene(std::string_view name) {
  scene::load(name);
  tick(2);
}

std::string fixture(std::string_view name) {
  return paths::programFolder() + "/fixtures/" + std::string(name);
}

void expectMissingAssets(int count) {
  expectedMissingAssets = count;
}

void setOpponentPool(std::string_view codes) {
  TeamCodes& pool = ControllerScript::getArrayOfTopInternationalTeams;
  auto place = pool.begin();
  for (const auto code : std::views::split(codes, ' ')) {
    const std::optional<int> team = indexOfTeam(std::string_view(code.begin(), code.end()));
    ASSERT_TRUE(team && place != pool.end()) << codes;
    *place++ = kTeamCodes[*team];
  }
  // Fewer than twelve codes fail here, more than twelve inside the loop.
  ASSERT_EQ(place, pool.end()) << codes;
}

LogCapture::LogCapture(log::Level lowest) {
  log::setListener([this, lowest](log::Level level, std::string_view line) {
    if (level >= lowest) lines.emplace_back(line);
  });
}

// The listener holds `this`, so it must go with the object. Captures do not nest: the inner one's
// end silences the outer.
LogCapture::~LogCapture() {
  log::setListener({});
}

}  // namespace dunmarra::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new dunmarra::test::GameEnvironment);
  return RUN_ALL_TESTS();
}
