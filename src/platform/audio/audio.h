#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace dunmarra {

/// A sound's length is known without its samples, which are made only when there is a device to play them on.
struct SoundClip {
  float seconds = 0;
  /// Mono, -1 to 1, at `audio::kSampleRate`. Runs on the workers' pool, so it must share nothing with the game.
  std::function<std::vector<float>()> synthesise;
};

namespace audio {

inline constexpr int kSampleRate = 44100;

void defineClip(std::string name, SoundClip clip);
/// An unknown name is reported and gives null.
const SoundClip* findClip(std::string_view name);
std::vector<std::string> clipNames();

/// Starts making the samples of every clip defined so far. Until this has succeeded, everything plays silently.
bool openDevice();
void closeDevice();
/// The engine's, for an application pause.
void setPaused(bool paused);
/// The engine's, for a `GameHold`. Sounds run on unheard, so none comes late afterwards.
void setMuted(bool muted);

}  // namespace audio

/// Plays clips by name. Whether it is playing is counted in ticks, whatever the time scale, so the answer is the
/// same with and without a device. Its sounds end when it is disabled.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string clip = {}, bool loop = false, float volume = 1);

  /// Both hold from the next sound on.
  void setClip(std::string clip) { clip_ = std::move(clip); }
  void setVolume(float volume) { volume_ = volume; }

  /// Its own clip, from the beginning.
  void play();
  /// Another clip, over whatever is sounding.
  void playOneShot(std::string_view clip);
  /// One-shots too.
  void stop();
  /// Its own clip or a one-shot.
  bool isPlaying() const;

  void onDisable() override { stop(); }

 private:
  /// The tick in which a clip that starts now is over.
  int64_t start(std::string_view clip, bool loop, int voice) const;

  std::string clip_;
  bool loop_;
  float volume_;
  /// The device's channels are grouped under these numbers.
  int clipVoice_;
  int oneShotVoice_;
  int64_t clipEndTick_ = 0;
  int64_t oneShotEndTick_ = 0;
};

}  // namespace dunmarra
