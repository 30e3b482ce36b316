#include "playtest/names.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/overlay.h"
#include "playtest/driver.h"
#include "state/names.h"

namespace dunmarra::playtest {
namespace {

struct Home {
  /// Any part of a template's path.
  std::string_view templates;
  std::string_view scene;
};

/// The first row that fits counts.
constexpr Home kHomes[] = {
    {"MatchEnd", scenes::kFootballMatch},    {"Summary", scenes::kFootballMatch},
    {"PauseMenu", scenes::kFootballMatch},   {"BreakTime", scenes::kFootballMatch},
    {"wcLo", scenes::kFootballMatch},        {"GroundPositions/", scenes::kFootballMatch},
    {"Rain Effect", scenes::kFootballMatch}, {"FinalDialog", scenes::kVictoryScene},
    {"TitleScreen", scenes::kStartScene},    {"", scenes::kMainMenuScene},
};
constexpr std::string_view kFirstScene = scenes::kStartScene;

// Long enough for screens that build their rows as they start, and for a scene's first screen to open.
constexpr float kSettleSeconds = 0.5F;

bool isControl(const Object& object) {
  if (object.get<ui::Button>() || object.get<ui::TextInput>()) return true;
  const auto* slider = object.get<ui::Slider>();
  return slider && slider->takesFingers();
}

void collectControls(const Object& object, std::set<std::string>& names) {
  if (isControl(object)) names.insert(object.name());
  for (const Object* child : object.children()) collectControls(*child, names);
}

using Screens = std::map<std::string, std::set<std::string>>;

/// Every control under an active object of the scene, hidden ones included, and the immediate-mode buttons; and
/// each of them under the screen that it is on.
void collectControls(std::set<std::string>& names, Screens& screens) {
  scene::findIf([&](Object& object) {
    if (object.parent()) return false;
    std::set<std::string>& onScreen =
        screens[object.templatePath().empty() ? sceneScreen(scene::name()) : object.templatePath()];
    collectControls(object, onScreen);
    onScreen.erase("");
    names.insert(onScreen.begin(), onScreen.end());
    return false;
  });
  for (const overlay::Button& button : overlay::buttons()) {
    names.insert(button.text);
    screens[std::string(kOverlayScreen)].insert(button.text);
  }
  names.erase("");
}

/// As it is written in the code, namespaces included.
std::string typeName(const Component& component) {
  const std::type_info& type = typeid(component);
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

}  // namespace

std::string_view homeSceneOf(std::string_view templatePath) {
  return std::ranges::find_if(
             kHomes,
             [templatePath](const Home& home) { return templatePath.find(home.templates) != templatePath.npos; })
      ->scene;
}

std::string gameNames() {
  std::set<std::string> controls;
  Screens screens;
  nlohmann::ordered_json components = nlohmann::ordered_json::object();
  clock::setTimeScale(1);
  for (const std::string& path : scene::templatePaths()) {
    scene::load(homeSceneOf(path));
    step(2);
    Object& root = scene::instantiate(path);
    components[path] = nlohmann::json::array();
    for (const Component* component : root.components()) components[path].push_back(typeName(*component));
    // As it was built: a screen may take away, as it is created, a button that it shows only in some states.
    collectControls(root, screens[path]);
    wait(kSettleSeconds);
    collectControls(controls, screens);
  }
  // The first scene goes last: what it leaves behind moves on to the next scene of the build a few seconds later.
  std::vector<std::string> scenes = scene::sceneNames();
  std::stable_partition(scenes.begin(), scenes.end(), [](const std::string& name) { return name != kFirstScene; });
  for (const std::string& name : scenes) {
    scene::load(name);
    wait(kSettleSeconds);
    collectControls(controls, screens);
  }
  for (auto& [_, onScreen] : screens) onScreen.erase("");
  return nlohmann::ordered_json{{"templates", scene::templatePaths()},
                                {"scenes", scene::sceneNames()},
                                {"controls", controls},
                                {"screens", screens},
                                {"components", components}}
      .dump();
}

}  // namespace dunmarra::playtest
