/*
 * Picks one state per tick from the bool parameters, fades the rig to that state's clip and raises
 * its events. Setters only record wishes: chooseState acts on them at the next tick, so several
 * changes between two ticks lead to a single choice. wanted_, state_ and the events all use
 * indices into the graph's states, whose order is also their priority.
 */
#include "platform/animation/animator.h"

#include "platform/base/catalog.h"
#include "platform/scene/object.h"

namespace dunmarra {

// One flag for each state, all off at first.
Animator::Animator(std::shared_ptr<const AnimatorGraph> graph)
    : Listed(this), graph_(std::move(graph)), wanted_(graph_->states.size()) {}

// Starts the first state without a fade, so that the mixer has a front track before track() is
// used. The graph needs at least one state, with at least one clip.
void Animator::onAttach() {
  rig_ = object().get<Rig>();
  rig_->changeMixer().fadeTo(*graph_->states.front().variants.front(), 1, 0);
}

void Animator::advanceAll() {
  if (clock::frameTime() == 0) return;
  for (size_t i = 0; i < all().size(); ++i) {
    if (all()[i]->running()) all()[i]->advance(clock::frameTime());
  }
}

// The state is chosen first, so a parameter set before this step already shows in this tick's
// pose.
void Animator::advance(float seconds) {
  chooseState();
  rig_->advance(seconds);
  // By index: a receiver may add events.
  for (size_t i = 0; i < events_.size(); ++i) {
    const Event& event = events_[i];
    // Only the current state's events count. At 0.5, an event of a 2-second clip is raised as the
    // track passes 1 second.
    if (event.state == state_ && track().passed(event.normalizedTime * track().clip->seconds) && event.receiver) {
      (event.receiver.get()->*event.method)();
    }
  }
}

void Animator::chooseState() {
  // A clip that does not loop holds its state while its flag is on, even against a wanted state of
  // higher priority.
  if (wanted_[state_] && !track().clip->loops) return;
  // Searches from the last state down. With states 1 and 3 wanted it stops at 3, and with none
  // wanted it ends at 0.
  size_t next = wanted_.size() - 1;
  while (next > 0 && !wanted_[next]) --next;

  const AnimatorGraph::State& state = graph_->states[next];
  const auto last = static_cast<long>(state.variants.size()) - 1;
  // With firstVariant 1, a value of 2.4 leaves 1.4 and rounds to index 1, the second clip. Values
  // outside the range take the nearest end.
  const Clip& clip = *state.variants[std::clamp(std::lround(variant_ - state.firstVariant), 0L, last)];
  // A loop whose variant has changed gets past this line and fades to the new clip within the same
  // state.
  if (next == state_ && &clip == track().clip) return;

  // A state that is entered again while it is still fading out starts anew.
  Mixer& mixer = rig_->changeMixer();
  if (next != state_) {
    for (Mixer::Track& fading : mixer.tracks()) fading.playing = false;
  }
  mixer.fadeTo(clip, 1, graph_->fadeSeconds);
  state_ = next;
}

void Animator::setBool(std::string_view parameter, bool value) {
  if (const auto state = findState(parameter)) wanted_[*state] = value;
}

bool Animator::getBool(std::string_view parameter) const {
  const auto state = findState(parameter);
  // An unknown name counts as off.
  return state && wanted_[*state];
}

// There is a single float, the one that the graph names as its variant parameter.
void Animator::setFloat(std::string_view parameter, float value) {
  if (knowsFloat(parameter)) variant_ = value;
}

float Animator::getFloat(std::string_view parameter) const {
  return knowsFloat(parameter) ? variant_ : 0;
}

AnimatorState Animator::state() const {
  return {graph_->states[state_].name, track().normalizedTime()};
}

void Animator::addEventCall(std::string_view state, float normalizedTime, Component& receiver,
                            void (Component::*method)()) {
  if (const auto found = findState(state)) events_.push_back({*found, normalizedTime, receiver, method});
}

// Gives the index that wanted_ and the events use. Bool parameters are looked up here too, since
// each bears its state's name.
std::optional<size_t> Animator::findState(std::string_view name) const {
  const auto found = std::ranges::find(graph_->states, name, &AnimatorGraph::State::name);
  if (found != graph_->states.end()) return found - graph_->states.begin();
  reportMissingAsset("animator state", name);
  return std::nullopt;
}

bool Animator::knowsFloat(std::string_view parameter) const {
  if (parameter == graph_->variantParameter) return true;
  reportMissingAsset("animator parameter", parameter);
  return false;
}

}  // namespace dunmarra
