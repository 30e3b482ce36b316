#pragma once

#include <mutex>

#include "state/generic_singleton.h"

namespace dunmarra {

/// A stricter base than `GenericSingletonClass`: once its instance has been destroyed, there is never another.
template <class T>
class Singleton : public Component {
 public:
  /// Null after the instance was destroyed. Where the scenes hold several, one of them.
  static T* Instance() {
    if (applicationIsQuitting) {
      log::warning("The instance of {} was destroyed at quit and will not be created again", typeName());
      return nullptr;
    }
    const std::lock_guard hold(_lock);
    if (!_instance) _instance = findOrCreate();
    return _instance.get();
  }

  void onDestroy() override { applicationIsQuitting = true; }

 private:
  static std::string typeName() { return plainTypeName(typeid(T)); }

  static Handle<T> findOrCreate() {
    const std::vector<Handle<T>> existing = scene::findAll<T>();
    if (existing.size() > 1) {
      log::error("There should never be more than one {}; reopening the scene might fix it", typeName());
      return existing.front();
    }
    if (existing.size() == 1) {
      log::debug("Using the existing instance: {}", existing.front()->object().name());
      return existing.front();
    }
    Object& object = scene::createObject("~" + typeName());
    Handle<T> created = object.add<T>();
    object.keepAcrossScenes();
    log::debug("An instance of {} was needed, so {} was created", typeName(), object.name());
    return created;
  }

  static inline Handle<T> _instance;
  static inline std::mutex _lock;
  static inline bool applicationIsQuitting = false;
};

}  // namespace dunmarra
