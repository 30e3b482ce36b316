#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/listed.h"

namespace dunmarra {

struct AnimatorGraph;

struct AnimatorState {
  std::string_view name;
  /// Grows past 1 for as long as the state lasts.
  float normalizedTime = 0;
};

/// Poses the `Rig` of its object from a state machine that is steered by parameters. An unknown name is reported.
class Animator : public Listed<Animator> {
 public:
  explicit Animator(std::shared_ptr<const AnimatorGraph> graph);

  void setBool(std::string_view parameter, bool value);
  bool getBool(std::string_view parameter) const;
  void setFloat(std::string_view parameter, float value);
  float getFloat(std::string_view parameter) const;

  /// A parameter's change shows here after the tick's animation step; during a cross-fade it is the new state.
  AnimatorState state() const;

  /// Calls the member function whenever that state passes `normalizedTime`.
  template <class T>
  void addEvent(std::string_view state, float normalizedTime, T& receiver, void (T::*method)()) {
    addEventCall(state, normalizedTime, receiver, static_cast<void (Component::*)()>(method));
  }

 private:
  void addEventCall(std::string_view state, float normalizedTime, Component& receiver, void (Component::*method)());
};

}  // namespace dunmarra
