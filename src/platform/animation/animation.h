#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/rig.h"
#include "platform/scene/listed.h"

namespace dunmarra {

/// Plays named clips on the `Rig` of its object. A clip either loops, or ends and then no longer counts as playing;
/// the rig holds its last pose. An unknown name is reported, except by the questions about what is playing.
class Animation : public Listed<Animation> {
 public:
  explicit Animation(std::shared_ptr<const ClipSet> clips);

  /// The rig must be there already.
  void onAttach() override;
  /// The engine's, once a tick.
  static void advanceAll();

  /// Stops the others. A clip that is already playing goes on; any other starts from its beginning.
  /// Only the eye gets a moment's blend.
  void play(std::string_view clip);
  /// Like `play`, but the others count as playing until they have faded out. May be called every frame.
  void crossFade(std::string_view clip, float seconds = 0.3F);

  bool isPlaying(std::string_view clip) const;
  /// Of this player's clip only; 1 at first.
  void setSpeed(std::string_view clip, float speed);
  /// In seconds, at speed 1.
  float length(std::string_view clip) const;
  /// 0 at its start and 1 at its end, growing past 1 in a loop; 0 when it is not playing.
  float normalizedTime(std::string_view clip) const;
  void setNormalizedTime(std::string_view clip, float time);

  /// Calls the member function whenever the clip passes `clipSeconds`, which is measured at speed 1.
  template <class T>
  void addEvent(std::string_view clip, float clipSeconds, T& receiver, void (T::*method)()) {
    addEventCall(clip, clipSeconds, receiver, static_cast<void (Component::*)()>(method));
  }

 private:
  struct Event {
    const Clip* clip;
    float clipSeconds;
    Handle<Component> receiver;
    void (Component::*method)();
  };

  void addEventCall(std::string_view clip, float clipSeconds, Component& receiver, void (Component::*method)());
  void advance(float seconds);
  void raiseEvents();
  const Mixer::Track* playingTrack(std::string_view clip) const;
  float& speedOf(const Clip& clip);

  std::shared_ptr<const ClipSet> clips_;
  Handle<Rig> rig_;
  std::vector<float> speeds_;
  std::vector<Event> events_;
};

}  // namespace dunmarra
