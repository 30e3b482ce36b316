#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace dunmarra {

/// A sound's length is known without its samples, which are made only when there is a device to play them on.
struct SoundClip {
  float seconds = 0;
  /// Mono, -1 to 1, at `audio::kSampleRate`.
  std::function<std::vector<float>()> synthesise;
};

namespace audio {

inline constexpr int kSampleRate = 44100;

void defineClip(std::string name, SoundClip clip);
/// An unknown name is reported and gives null.
const SoundClip* findClip(std::string_view name);
std::vector<std::string> clipNames();

/// Until this has succeeded, everything plays silently.
bool openDevice();
void closeDevice();

}  // namespace audio

/// Plays clips by name. Whether it is playing is counted in ticks, whatever the time scale, so the answer is the
/// same with and without a device. Its sounds end when it is disabled.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string clip = {}, bool loop = false, float volume = 1);

  void setClip(std::string clip);
  void setVolume(float volume);

  /// Its own clip, from the beginning.
  void play();
  /// Another clip, over whatever is sounding.
  void playOneShot(std::string_view clip);
  /// One-shots too.
  void stop();
  /// Its own clip or a one-shot.
  bool isPlaying() const;
};

}  // namespace dunmarra
