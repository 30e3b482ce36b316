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
    if (!instance_) instance_ = scene::find<T>();
    if (!instance_) instance_ = scene::createObject(plainTypeName(typeid(T))).add<T>();
    return *instance_;
  }

  /// An override must call this one.
  void onCreate() override {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_ != self) {
      object().destroy();
      return;
    }
    instance_ = self;
    object().keepAcrossScenes();
  }

 private:
  static inline Handle<T> instance_;
};

}  // namespace dunmarra
