/*
 * Builds sounds as plain vectors of samples at the audio service's rate. Generators fill a vector,
 * filters and loudness curves rework it, mix adds it into a track, and a last step fits its length
 * and peak. Whatever follows a curve goes through one loop, along, which hands over the samples in
 * order. Phases and filter memories live in the function given to that loop, so each call starts
 * afresh.
 */
#include "art/sound/synth.h"

#include "platform/audio/audio.h"
#include "platform/math/math.h"
#include "platform/math/random.h"

namespace dunmarra::synth {
namespace {

constexpr float kRate = audio::kSampleRate;
constexpr float kClickFreeSeconds = 0.004F;

// The seconds must not be negative, as the cast would turn them into a huge count.
size_t countOf(float seconds) {
  return static_cast<size_t>(std::lround(seconds * kRate));
}

/// Calls `change(sample, value)` for every sample. Curves are slow, so they are read only now and then.
template <class Change>
Samples along(Samples samples, const Curve& curve, Change change) {
  constexpr size_t kStride = 16;
  float value = 0;
  float slope = 0;
  for (size_t i = 0; i < samples.size(); ++i, value += slope) {
    // Between readings the value moves in a straight line towards the next one, 16 samples on, so
    // it doesn't jump there. Reading afresh also keeps rounding errors of the slope from piling
    // up.
    if (i % kStride == 0) {
      value = curve.at(static_cast<float>(i) / kRate);
      slope = (curve.at(static_cast<float>(i + kStride) / kRate) - value) / kStride;
    }
    samples[i] = change(samples[i], value);
  }
  return samples;
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable while its frequency moves.
Samples filtered(Samples samples, Pass pass, const Curve& hertz, float resonance) {
  // The tangent makes up for the way a digital filter bends frequencies. It shoots up towards half
  // the sample rate, so the curve has to stay below that.
  const Curve warped([&hertz](float t) { return std::tan(kPi * hertz.at(t) / kRate); });
  const float damping = 1 / resonance;
  return along(std::move(samples), warped, [=, bandState = 0.0F, lowState = 0.0F](float input, float g) mutable {
    const float high = (input - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
    const float band = g * high + bandState;
    const float low = g * band + lowState;
    // Both memories are carried to the next sample, so they may change only after this sample's
    // three outputs are known.
    bandState = g * high + band;
    lowState = g * band + low;
    // The damping brings the band's centre back to a gain of 1, so a higher resonance narrows the
    // band without making its middle louder.
    return pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
  });
}

// The very last sample is multiplied by 0, the one before it by 1 / count, and so on backwards. A
// sound shorter than the fade is faded over its whole length.
void fadeOut(Samples& samples, float seconds) {
  const size_t count = std::min(countOf(seconds), samples.size());
  for (size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

}  // namespace

Curve glide(float from, float to, float seconds) {
  return Curve([=](float t) { return to + (from - to) * std::exp(-t / seconds); });
}

Curve wobble(Curve middle, float share, float hertz) {
  return Curve([=](float t) { return middle.at(t) * (1 + share * std::sin(2 * kPi * hertz * t)); });
}

Curve struck(float attackSeconds, float decaySeconds) {
  return Curve([=](float t) { return clamp01(t / attackSeconds) * std::exp(-t / decaySeconds); });
}

// The quarter sines keep the power even where one sound fades into the next.
Curve held(float attackSeconds, float releaseSeconds, float seconds) {
  return Curve([=](float t) {
    return std::sin(kPi / 2 * clamp01(t / attackSeconds)) * std::sin(kPi / 2 * clamp01((seconds - t) / releaseSeconds));
  });
}

float hertzOf(int note) {
  return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

Samples noise(float seconds, uint64_t seed) {
  Random random(seed);
  Samples samples(countOf(seconds));
  for (float& sample : samples) sample = random.range(-1.0F, 1.0F);
  return samples;
}

Samples tone(float seconds, const Curve& hertz, std::initializer_list<float> harmonics) {
  // Adding up the phase, rather than multiplying time by pitch, keeps the wave unbroken while the
  // pitch moves. The captured list is only a view of the caller's array, which is still there
  // because the loop ends before this returns.
  return along(Samples(countOf(seconds)), hertz, [harmonics, phase = 0.0F](float /*silence*/, float pitch) mutable {
    float sum = 0;
    float angle = 0;
    // The angle grows for a strength of 0 too, so {1, 0, 0.15F} sounds the first and third
    // harmonics.
    for (const float strength : harmonics) sum += strength * std::sin(angle += 2 * kPi * phase);
    phase = glm::fract(phase + pitch / kRate);
    return sum;
  });
}

Samples saw(float seconds, const Curve& hertz) {
  return along(Samples(countOf(seconds)), hertz, [phase = 0.5F](float /*silence*/, float pitch) mutable {
    const float step = pitch / kRate;
    phase = glm::fract(phase + step);
    // The drop is rounded over two samples; a sheer one would fold back as a whine.
    const float afterDrop = std::max(1 - phase / step, 0.0F);
    const float beforeDrop = std::max(1 - (1 - phase) / step, 0.0F);
    return 2 * phase - 1 + afterDrop * afterDrop - beforeDrop * beforeDrop;
  });
}

Samples lowPass(Samples samples, const Curve& hertz, float resonance) {
  return filtered(std::move(samples), Pass::Low, hertz, resonance);
}

Samples bandPass(Samples samples, const Curve& hertz, float resonance) {
  return filtered(std::move(samples), Pass::Band, hertz, resonance);
}

Samples highPass(Samples samples, const Curve& hertz) {
  return filtered(std::move(samples), Pass::High, hertz, 0.7F);
}

Samples shaped(Samples samples, const Curve& loudness) {
  fadeOut(samples, kClickFreeSeconds);
  return along(std::move(samples), loudness, std::multiplies());
}

Samples echoed(Samples samples, float amount) {
  constexpr float kTailSeconds = 1.2F;
  constexpr float kFeedback = 0.62F;
  constexpr float kWallHertz = 2800;
  samples.resize(samples.size() + countOf(kTailSeconds));
  // Taken before any echo is mixed in, so the five delays run side by side and don't feed one
  // another.
  const Samples reflected = lowPass(samples, kWallHertz);
  // No two of these delays share a factor, or the echoes would ring as a note.
  for (const size_t delay : {1931U, 2539U, 3163U, 3761U, 4391U}) {
    Samples echo(samples.size());
    // Each echo reads its own earlier output, so its repeats come at 1, 0.62, 0.38 and so on.
    // Going forwards is what makes those values ready.
    for (size_t i = delay; i < echo.size(); ++i) echo[i] = reflected[i - delay] + kFeedback * echo[i - delay];
    mix(samples, echo, amount / 3);
  }
  return samples;
}

void mix(Samples& track, const Samples& part, float gain, float atSeconds) {
  const size_t start = countOf(atSeconds);
  track.resize(std::max(track.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) track[start + i] += gain * part[i];
}

Samples cut(Samples samples, float seconds) {
  samples.resize(countOf(seconds));
  fadeOut(samples, seconds / 5);
  return samples;
}

Samples looped(Samples samples, float seconds) {
  const size_t count = countOf(seconds);
  // Has to come before the resize, which drops the overflow. In a loop of 32 seconds, what sounds
  // at 32.5 is added at 0.5; the remainder also wraps tails longer than the loop.
  for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  samples.resize(count);
  return samples;
}

Samples withPeak(Samples samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples) sample *= peak / loudest;
  return samples;
}

}  // namespace dunmarra::synth
