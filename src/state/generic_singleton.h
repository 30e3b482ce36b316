#pragma once

#include <string>
#include <typeinfo>

#include "platform/scene/scene.h"

namespace dunmarra {

/// The name of a class without its namespace.
std::string plainTypeName(const std::type_info& type);

/// The base of a component `T` of which there is one for the whole run. A later copy destroys its own object.
template <class T>
class GenericSingletonClass : public Component {
 public:
  /// Created on an object named after the type, when no scene has brought one.
  static T& Instance() {
    if (!instance) instance = scene::find<T>();
    if (!instance) instance = scene::createObject(plainTypeName(typeid(T))).add<T>();
    return *instance;
  }

  /// An override must call this one.
  void onCreate() override {
    object().keepAcrossScenes();
    T* self = static_cast<T*>(this);
    if (instance && instance != self) {
      object().destroy();
      return;
    }
    instance = self;
  }

 private:
  static inline Handle<T> instance;
};

}  // namespace dunmarra
