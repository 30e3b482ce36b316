#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/animation/clip.h"

namespace dunmarra {

/// The clips that shape one rig at this moment: the newest, and those that are fading out under it.
/// Advancing only moves times and weights; the costly part is `pose`.
class Mixer {
 public:
  struct Track {
    const Clip* clip = nullptr;
    /// In clip seconds. Both go on growing past the clip's end.
    float time = 0;
    float previousTime = 0;
    float speed = 1;
    float weight = 0;
    /// A track that has ended or was stopped still shows until it has faded out.
    bool playing = false;

    float normalizedTime() const { return time / clip->seconds; }
    /// Whether the last `advance` took it past that moment of the clip, in any lap of a loop.
    bool passed(float clipSeconds) const;
  };

  /// Fades the clip in and all others out. It starts from its beginning unless it is playing.
  void fadeTo(const Clip& clip, float speed, float fadeSeconds);
  void advance(float seconds);
  /// Marks the clips that have run out. Kept apart from `advance`, so that events come in between.
  void endFinished();

  /// The newest is the first.
  std::span<Track> tracks() { return {tracks_.data(), count_}; }
  std::span<const Track> tracks() const { return {tracks_.data(), count_}; }

  Pose pose() const;

 private:
  void advanceFade(float seconds);

  std::array<Track, 4> tracks_;
  size_t count_ = 0;
  float fadePerSecond_ = 0;
};

}  // namespace dunmarra
