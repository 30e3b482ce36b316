/*
 * Plays named clips through SDL_mixer while keeping its own count of when they end. `openDevice`
 * hands the clips defined so far to the workers, and a clip's first use collects its samples,
 * waiting if need be. Each source has two voice numbers, used as channel groups, so that its own
 * clip can be silenced without its one-shots. End ticks come from a clip's stated length, so
 * `isPlaying` does not depend on the device.
 */
#include "platform/audio/audio.h"

#include <limits>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/base/catalog.h"
#include "platform/base/workers.h"
#include "platform/math/math.h"

namespace dunmarra {
namespace {

constexpr int kChannels = 24;
constexpr int kBufferFrames = 1024;
// Leaves room for the crowd, a roar and a whistle together.
constexpr float kMasterVolume = 0.7F;

Catalog<SoundClip>& clips() {
  static Catalog<SoundClip> catalog("sound");
  return catalog;
}

/// A clip as the device plays it.
struct Recording {
  // Empty once the samples have been collected.
  std::optional<workers::Job<std::vector<int16_t>>> making;
  std::vector<int16_t> samples;
  // Points into `samples`, which must therefore stay unchanged while a channel may play it.
  Mix_Chunk chunk{};
};

bool deviceOpen = false;
std::map<std::string, Recording, std::less<>> recordings;
// Counted up before use, so voices start at 1 and stay clear of -1, which means all channels to
// SDL_mixer.
int voicesCreated = 0;

std::vector<int16_t> record(const SoundClip& clip) {
  std::vector<int16_t> samples;
  for (const float sample : clip.synthesise()) {
    // Clamping keeps the cast in range: 1.5 becomes 32767, and -1 becomes -32767.
    samples.push_back(static_cast<int16_t>(std::clamp(sample, -1.0F, 1.0F) * std::numeric_limits<int16_t>::max()));
  }
  return samples;
}

Mix_Chunk* chunkOf(std::string_view clip) {
  const auto found = recordings.find(clip);
  // Without an open device there are no recordings, and a clip defined after opening has none
  // either; both stay silent.
  if (found == recordings.end()) return nullptr;
  Recording& recording = found->second;
  if (recording.making) {
    recording.samples = std::move(std::exchange(recording.making, std::nullopt)->result());
    // The length is in bytes: one second of 44100 samples gives 88200.
    recording.chunk = {.abuf = reinterpret_cast<Uint8*>(recording.samples.data()),
                       .alen = static_cast<Uint32>(recording.samples.size() * sizeof(int16_t)),
                       .volume = MIX_MAX_VOLUME};
  }
  return &recording.chunk;
}

int mixerVolume(float volume) {
  return static_cast<int>(clamp01(volume) * kMasterVolume * MIX_MAX_VOLUME);
}

void sound(std::string_view clip, bool loop, float volume, int voice) {
  Mix_Chunk* chunk = chunkOf(clip);
  // Looks for a free channel in any group; when all are busy, the new sound is dropped and none is
  // cut off.
  const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
  if (channel < 0) return;
  Mix_GroupChannel(channel, voice);
  // A channel keeps the volume of its last sound, so it is set before playing.
  Mix_Volume(channel, mixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void silence(int voice) {
  if (deviceOpen) Mix_HaltGroup(voice);
}

}  // namespace

namespace audio {

void defineClip(std::string name, SoundClip clip) {
  clips().add(std::move(name), std::move(clip));
}

const SoundClip* findClip(std::string_view name) {
  return clips().find(name);
}

std::vector<std::string> clipNames() {
  return clips().names();
}

bool openDevice() {
  deviceOpen = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) == 0;
  if (!deviceOpen) {
    log::info("Playing without sound: {}", Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  for (const std::string& name : clipNames()) {
    // Captures a copy of the clip, so that the worker does not reach into the catalog.
    recordings[name].making.emplace([clip = *findClip(name)] { return record(clip); });
  }
  return true;
}

void closeDevice() {
  if (!std::exchange(deviceOpen, false)) return;
  // Closes before clearing, because channels may still be reading the recordings' samples.
  Mix_CloseAudio();
  recordings.clear();
}

void setPaused(bool paused) {
  if (deviceOpen) (paused ? Mix_Pause : Mix_Resume)(-1);
}

void setMuted(bool muted) {
  if (deviceOpen) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace audio

AudioSource::AudioSource(std::string clip, bool loop, float volume)
    : clip_(std::move(clip)),
      loop_(loop),
      volume_(volume),
      clipVoice_(++voicesCreated),
      oneShotVoice_(++voicesCreated) {}

int64_t AudioSource::start(std::string_view clip, bool loop, int voice) const {
  const SoundClip* found = audio::findClip(clip);
  // Tick 0 counts as already over.
  if (!found) return 0;
  sound(clip, loop, volume_, voice);
  if (loop) return std::numeric_limits<int64_t>::max();
  return clock::ticks() + std::lround(found->seconds * clock::kTicksPerSecond);
}

void AudioSource::play() {
  // Ends the previous run, which would otherwise sound on under the new one.
  silence(clipVoice_);
  clipEndTick_ = start(clip_, loop_, clipVoice_);
}

void AudioSource::playOneShot(std::string_view clip) {
  // A shorter one-shot must not bring the end forward: 300 stays when the new one ends at 250.
  oneShotEndTick_ = std::max(oneShotEndTick_, start(clip, false, oneShotVoice_));
}

void AudioSource::stop() {
  silence(clipVoice_);
  silence(oneShotVoice_);
  clipEndTick_ = oneShotEndTick_ = 0;
}

bool AudioSource::isPlaying() const {
  return clock::ticks() < std::max(clipEndTick_, oneShotEndTick_);
}

}  // namespace dunmarra
