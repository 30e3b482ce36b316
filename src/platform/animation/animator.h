#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/rig.h"
#include "platform/scene/listed.h"

namespace dunmarra {

/// Every state but the first is wanted while the bool parameter of its own name is on; of several, the last one
/// wins. The first is for when none is wanted. A state that does not loop gives way only once its parameter is off.
struct AnimatorGraph {
  struct State {
    std::string name;
    /// The float parameter, less `firstVariant`, picks one. A loop follows it; others keep the one they began with.
    std::vector<const Clip*> variants;
    float firstVariant = 0;
  };

  std::vector<State> states;
  std::string variantParameter;
  float fadeSeconds = 0.2F;
  /// Keeps the states' clips alive.
  std::shared_ptr<const ClipSet> clips;
};

struct AnimatorState {
  std::string_view name;
  /// Grows past 1 for as long as the state lasts.
  float normalizedTime = 0;
};

/// Poses the `Rig` of its object from a state machine that is steered by parameters. An unknown name is reported.
class Animator : public Listed<Animator> {
 public:
  explicit Animator(std::shared_ptr<const AnimatorGraph> graph);

  /// The rig must be there already.
  void onAttach() override;
  /// The engine's, once a tick.
  static void advanceAll();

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
  struct Event {
    size_t state;
    float normalizedTime;
    Handle<Component> receiver;
    void (Component::*method)();
  };

  void addEventCall(std::string_view state, float normalizedTime, Component& receiver, void (Component::*method)());
  void advance(float seconds);
  void chooseState();
  const Mixer::Track& track() const { return rig_->mixer().tracks().front(); }
  std::optional<size_t> findState(std::string_view name) const;
  bool knowsFloat(std::string_view parameter) const;

  std::shared_ptr<const AnimatorGraph> graph_;
  Handle<Rig> rig_;
  std::vector<bool> wanted_;
  float variant_ = 0;
  size_t state_ = 0;
  std::vector<Event> events_;
};

}  // namespace dunmarra
