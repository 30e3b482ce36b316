/*
 * Plays clips by name through the mixer of a Rig. Each tick moves the rig on, raises the events
 * that were passed, and then ends finished tracks. Playing and fading change only the mixer's
 * tracks, while the speeds are kept here per clip and given to each new track. The clip set is
 * shared and must stay alive, because tracks and events hold pointers into it.
 */
#include "platform/animation/animation.h"

#include "platform/scene/object.h"

namespace dunmarra {
namespace {

// Hides the jump from one pose to another when a clip cuts in.
constexpr float kCutSeconds = 0.12F;

}  // namespace

// One speed for each clip, in the order of the clip set; speedOf relies on the two having the same
// indices.
Animation::Animation(std::shared_ptr<const ClipSet> clips)
    : Listed(this), clips_(std::move(clips)), speeds_(clips_->all().size(), 1.0F) {}

void Animation::onAttach() {
  rig_ = object().get<Rig>();
}

void Animation::advanceAll() {
  // When no time passes, no pose changes and no event can be raised.
  if (clock::frameTime() == 0) return;
  for (size_t i = 0; i < all().size(); ++i) {
    if (all()[i]->running()) all()[i]->advance(clock::frameTime());
  }
}

// Events come before endFinished, so that one at the very end of a clip still finds its track.
void Animation::advance(float seconds) {
  rig_->advance(seconds);
  raiseEvents();
  rig_->changeMixer().endFinished();
}

void Animation::raiseEvents() {
  // By index, and each looked up afresh: a receiver may add events or play another clip.
  for (size_t i = 0; i < events_.size(); ++i) {
    const Event& event = events_[i];
    const auto tracks = rig_->mixer().tracks();
    const auto track = std::ranges::find(tracks, event.clip, &Mixer::Track::clip);
    // The clip may have no track at the moment, and the receiver may be gone.
    if (track != tracks.end() && track->passed(event.clipSeconds) && event.receiver) {
      (event.receiver.get()->*event.method)();
    }
  }
}

// The other tracks stop counting as playing at once but stay in the mixer for the short blend.
void Animation::play(std::string_view clip) {
  crossFade(clip, kCutSeconds);
  // An unknown clip must not stop the others.
  if (!isPlaying(clip)) return;
  for (Mixer::Track& track : rig_->changeMixer().tracks()) {
    if (track.clip->name != clip) track.playing = false;
  }
}

void Animation::crossFade(std::string_view clip, float seconds) {
  const Mixer::Track* playing = playingTrack(clip);
  // The front track is the current one, so asking for it again changes nothing. A clip further
  // back is already fading out and is faded in anew.
  if (playing && playing == rig_->mixer().tracks().data()) return;
  if (const Clip* found = clips_->find(clip)) rig_->changeMixer().fadeTo(*found, speedOf(*found), seconds);
}

bool Animation::isPlaying(std::string_view clip) const {
  return playingTrack(clip) != nullptr;
}

// Stored for later starts and applied to a track that is playing now; one that no longer plays
// keeps its old speed.
void Animation::setSpeed(std::string_view clip, float speed) {
  const Clip* found = clips_->find(clip);
  if (!found) return;
  speedOf(*found) = speed;
  for (Mixer::Track& track : rig_->changeMixer().tracks()) {
    if (track.clip == found && track.playing) track.speed = speed;
  }
}

float Animation::length(std::string_view clip) const {
  const Clip* found = clips_->find(clip);
  return found ? found->seconds : 0;
}

float Animation::normalizedTime(std::string_view clip) const {
  const Mixer::Track* track = playingTrack(clip);
  return track ? track->normalizedTime() : 0;
}

void Animation::setNormalizedTime(std::string_view clip, float time) {
  const Clip* found = clips_->find(clip);
  for (Mixer::Track& track : rig_->changeMixer().tracks()) {
    // The previous time moves along, so the jump does not count as passing the events in between.
    // For a clip of 2 seconds, 0.5 sets both to 1 second.
    if (track.clip == found) track.time = track.previousTime = time * found->seconds;
  }
}

void Animation::addEventCall(std::string_view clip, float clipSeconds, Component& receiver,
                             void (Component::*method)()) {
  if (const Clip* found = clips_->find(clip)) events_.push_back({found, clipSeconds, receiver, method});
}

const Mixer::Track* Animation::playingTrack(std::string_view clip) const {
  for (const Mixer::Track& track : rig_->mixer().tracks()) {
    if (track.playing && track.clip->name == clip) return &track;
  }
  return nullptr;
}

float& Animation::speedOf(const Clip& clip) {
  // The clip's distance from the first one is its index, so it must be an element of this set and
  // not a copy. The third clip gives index 2.
  return speeds_[&clip - clips_->all().data()];
}

}  // namespace dunmarra
