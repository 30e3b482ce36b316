/*
 * Opens every scene and every template by name, lets each run for half a second, draws a picture,
 * and fails on a logged error or, unless the name starts with "Gallery/", on a label whose text is
 * untranslated. Both tests hand their opening step to one helper as a callback, so that the log is
 * already being captured when loading starts. Language and picture size are set before each test,
 * and drawing is stopped after it.
 */
#include <iostream>
#include <set>

#include <gmock/gmock.h>

#include "platform/render/display.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/localisation.h"
#include "playtest/audit.h"
#include "playtest/names.h"
#include "playtest/view.h"
#include "state/stored.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

void collectUntranslated(const Object& object, std::set<std::string>& keys) {
  const auto* label = object.get<ui::Label>();
  if (label && playtest::isUntranslated(*label)) keys.insert(label->key());
  for (const Object* child : object.children()) collectUntranslated(*child, keys);
}

/// Hidden ones too, which no journey may ever bring up.
std::set<std::string> untranslatedTexts() {
  std::set<std::string> keys;
  for (const auto& layer : scene::findAll<ui::Layer>()) collectUntranslated(layer->object(), keys);
  return keys;
}

/// Lets what `open` has opened run for a while and draws it.
void expectToRun(const std::string& name, const std::function<void()>& open) {
  // Names the culprit of a crash.
  std::cout << name << std::endl;
  const test::LogCapture errors(log::Level::Error);
  // Set again for each name, as what ran before may have left another scale.
  clock::setTimeScale(1);
  open();
  test::wait(0.5F);
  playtest::drawPicture();
  EXPECT_THAT(errors.lines, testing::IsEmpty()) << name;
  if (!name.starts_with("Gallery/")) {
    EXPECT_THAT(untranslatedTexts(), testing::IsEmpty()) << name;
  }
}

class Catalogue : public testing::Test {
 protected:
  void SetUp() override {
    stored::kReachedMainMenu.save(1);
    localisation::selectLanguage("JAPANESE");
    display::setSize(160, 90);
  }
  void TearDown() override { playtest::stopDrawing(); }
};

TEST_F(Catalogue, EverySceneLoads) {
  for (const std::string& name : scene::sceneNames()) expectToRun(name, [&name] { test::loadScene(name); });
}

TEST_F(Catalogue, EveryTemplateOpensAndCloses) {
  for (const std::string& path : scene::templatePaths()) {
    // Filled inside the callback but kept out here, so that the template can be destroyed after
    // the checks.
    Handle<Object> root;
    expectToRun(path, [&] {
      test::loadScene(playtest::homeSceneOf(path));
      root = scene::instantiate(path);
    });
    if (root) root->destroy();
    test::tick(2);
  }
}

}  // namespace
}  // namespace dunmarra
