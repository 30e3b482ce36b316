/*
 * Keeps the templates and scenes that can be built by name, and replaces the current scene on
 * request. A load only fills `request`; `finishLoad` counts it down, clears the old scene out of
 * the world and runs the new one's builder. Templates and scenes are both built inside
 * `World::wire`, which holds creation calls back until the outermost builder returns. Searches
 * walk the world's own lists, so nothing here has to be kept in step with them.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <optional>

#include "platform/base/catalog.h"
#include "platform/scene/world.h"

namespace dunmarra::scene {
namespace {

// Long enough for a display that draws every third tick to show the loading screen.
constexpr int kAsyncLoadTicks = 4;

struct LoadRequest {
  std::string name;
  int ticksLeft;
};

Catalog<TemplateBuilder> templates("template");
Catalog<std::function<void()>> scenes("scene");
std::vector<std::string> buildOrder;
std::string currentName;
std::optional<LoadRequest> request;

// Doomed objects stay in the world's lists until `destroyDoomed`, so searches have to pass over
// them.
bool findable(const Object& object) {
  return object.active() && !object.doomed();
}

// An unknown name leaves an earlier request standing. A known one replaces it, ticks included, so
// `loadAsync` after `load` puts the change off.
void requestLoad(std::string_view name, int ticks) {
  if (scenes.find(name)) request = LoadRequest{std::string(name), ticks};
}

void requestLoad(int buildIndex, int ticks) {
  if (buildIndex >= 0 && buildIndex < std::ssize(buildOrder)) {
    requestLoad(buildOrder[buildIndex], ticks);
  } else {
    reportMissingAsset("scene", fmt::format("#{}", buildIndex));
  }
}

}  // namespace

void registerTemplate(std::string_view path, TemplateBuilder builder) {
  templates.add(std::string(path), std::move(builder));
}

std::vector<std::string> templatePaths() {
  return templates.names();
}

Object& instantiate(std::string_view path, Object* parent) {
  log::debug("opening {}", path);
  const TemplateBuilder* builder = templates.find(path);
  const auto buildInstance = [&](Object& root) {
    World::markAsInstance(root, path);
    if (builder) (*builder)(root);
  };
  // "ui/menu/Pause" names the root "Pause". Without a slash `rfind` gives `npos`, which wraps to 0
  // when 1 is added and so keeps the whole path.
  return build(std::string(path.substr(path.rfind('/') + 1)), buildInstance, parent);
}

Object& build(std::string name, const TemplateBuilder& builder, Object* parent) {
  Object& root = parent ? parent->addChild(std::move(name)) : createObject(std::move(name));
  World::get().wire([&] { builder(root); });
  return root;
}

Object& createObject(std::string name) {
  return World::get().createObject(std::move(name));
}

std::vector<std::string> openTemplates() {
  std::vector<std::string> paths;
  for (const auto& object : World::get().objects()) {
    if (findable(*object) && !object->templatePath().empty()) paths.push_back(object->templatePath());
  }
  return paths;
}

bool isOpen(std::string_view templatePath) {
  return findIf([templatePath](const Object& object) { return object.templatePath() == templatePath; }) != nullptr;
}

void registerScene(std::string_view name, std::function<void()> builder) {
  scenes.add(std::string(name), std::move(builder));
}

std::vector<std::string> sceneNames() {
  return scenes.names();
}

void setBuildOrder(std::vector<std::string> names) {
  buildOrder = std::move(names);
}

void load(std::string_view name) {
  requestLoad(name, 0);
}

void load(int buildIndex) {
  requestLoad(buildIndex, 0);
}

void loadAsync(std::string_view name) {
  requestLoad(name, kAsyncLoadTicks);
}

void loadAsync(int buildIndex) {
  requestLoad(buildIndex, kAsyncLoadTicks);
}

bool loading() {
  return request.has_value();
}

const std::string& name() {
  return currentName;
}

// A scene listed twice gives the lower index.
int buildIndex() {
  const auto found = std::ranges::find(buildOrder, currentName);
  return found == buildOrder.end() ? -1 : static_cast<int>(found - buildOrder.begin());
}

bool finishLoad() {
  // With 4 ticks asked for, four calls return false and the fifth replaces the scene; with 0 the
  // next call does.
  if (!request || request->ticksLeft-- > 0) return false;
  std::string next = std::move(request->name);
  // Cleared before any callback runs, so that a `load` from `onDestroy` or from the new scene's
  // builder stays as the next request.
  request.reset();

  World& world = World::get();
  world.doomScene(false);
  world.destroyDoomed();
  currentName = std::move(next);
  log::debug("loading scene {}", currentName);
  // The pointer is not checked here because `requestLoad` stores only names that `find` knows.
  world.wire(*scenes.find(currentName));
  return true;
}

Object* findWithTag(std::string_view tag) {
  for (Object* object : World::get().taggedObjects()) {
    if (object->hasTag(tag) && findable(*object)) return object;
  }
  return nullptr;
}

std::vector<Handle<Object>> findAllWithTag(std::string_view tag) {
  std::vector<Handle<Object>> all;
  for (Object* object : World::get().taggedObjects()) {
    if (object->hasTag(tag) && findable(*object)) all.emplace_back(object);
  }
  return all;
}

Object* findByName(std::string_view name) {
  return findIf([name](const Object& object) { return object.name() == name; });
}

// `accept` must not create objects, since that can reallocate the list being walked.
Object* findIf(const std::function<bool(Object&)>& accept) {
  for (const auto& object : World::get().objects()) {
    if (findable(*object) && accept(*object)) return object.get();
  }
  return nullptr;
}

}  // namespace dunmarra::scene
