#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace dunmarra {

/// A base for the components that a platform system goes through every tick or picture, without a search.
template <class T>
class Listed : public Component {
 public:
  /// Every T that exists, running or not, in creation order. Go by index if the loop can create one.
  static const std::vector<T*>& all() { return roster(); }

 protected:
  /// Takes `this` of the derived class.
  explicit Listed(T* self) : self_(self) { roster().push_back(self); }
  ~Listed() override { std::erase(roster(), self_); }

 private:
  static std::vector<T*>& roster() {
    static std::vector<T*> members;
    return members;
  }

  T* self_;
};

}  // namespace dunmarra
