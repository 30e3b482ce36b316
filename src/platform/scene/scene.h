#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace dunmarra::scene {

// Templates

/// Gives a fresh root object its children and components.
using TemplateBuilder = std::function<void(Object& root)>;

void registerTemplate(std::string_view path, TemplateBuilder builder);
std::vector<std::string> templatePaths();

/// Builds and wires the template whole, then gives its active components their creation call. Inside another
/// builder that call waits until the outer one is done too. An unknown path is reported and gives a bare object.
Object& instantiate(std::string_view path, Object* parent = nullptr);
/// The same, for a template that needs no path.
Object& build(std::string name, const TemplateBuilder& builder, Object* parent = nullptr);
Object& createObject(std::string name);

/// The paths of the active instances, oldest first.
std::vector<std::string> openTemplates();
bool isOpen(std::string_view templatePath);

// Scenes

void registerScene(std::string_view name, std::function<void()> builder);
std::vector<std::string> sceneNames();
/// The scenes that have a build index, from 0. The game starts with the first.
void setBuildOrder(std::vector<std::string> names);

/// Replaces the scene at the end of this tick.
void load(std::string_view name);
void load(int buildIndex);
/// Replaces the scene a few ticks from now, so that a loading screen is drawn first. The last request wins.
void loadAsync(std::string_view name);
void loadAsync(int buildIndex);
bool loading();

const std::string& name();
/// -1 for a scene that has none.
int buildIndex();

/// The engine's, at the end of a tick. True when the scene has been replaced.
bool finishLoad();

// Searches find active objects only, in creation order.

Object* findWithTag(std::string_view tag);
std::vector<Handle<Object>> findAllWithTag(std::string_view tag);
Object* findByName(std::string_view name);
/// The first object that `accept` is true for.
Object* findIf(const std::function<bool(Object&)>& accept);

template <class T>
T* find() {
  Object* found = findIf([](Object& object) { return object.get<T>() != nullptr; });
  return found ? found->get<T>() : nullptr;
}

template <class T>
std::vector<Handle<T>> findAll() {
  std::vector<Handle<T>> all;
  findIf([&all](Object& object) {
    if (T* component = object.get<T>()) all.emplace_back(component);
    return false;
  });
  return all;
}

}  // namespace dunmarra::scene
