#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

/// The small synthesiser that every sound of the game is made with. Nothing here has state, so any thread may use it.
namespace dunmarra::synth {

using Samples = std::vector<float>;

/// A pitch or a loudness, by the seconds since its sound began.
struct Curve {
  Curve(float steady) : at([steady](float) { return steady; }) {}
  explicit Curve(std::function<float(float)> at) : at(std::move(at)) {}

  std::function<float(float)> at;
};

/// Covers about two thirds of the way in `seconds`.
Curve glide(float from, float to, float seconds);
Curve wobble(Curve middle, float share, float hertz);
/// From silence up to 1, then dying away.
Curve struck(float attackSeconds, float decaySeconds);
/// From silence up to 1, and back to silence at `seconds`.
Curve held(float attackSeconds, float releaseSeconds, float seconds);

/// 69 is the A at 440 Hz, and each step a semitone.
float hertzOf(int note);

Samples noise(float seconds, uint64_t seed);
/// With the strengths of its first, second, third harmonic, and so on.
Samples tone(float seconds, const Curve& hertz, std::initializer_list<float> harmonics = {1});
Samples saw(float seconds, const Curve& hertz);

Samples lowPass(Samples samples, const Curve& hertz, float resonance = 0.7F);
Samples bandPass(Samples samples, const Curve& hertz, float resonance = 1);
Samples highPass(Samples samples, const Curve& hertz);
/// Also fades its last moment, so that it never ends with a click.
Samples shaped(Samples samples, const Curve& loudness);
/// With the echoes of a large place, which make it longer.
Samples echoed(Samples samples, float amount);

/// Adds `part`, making `track` longer if it has to.
void mix(Samples& track, const Samples& part, float gain = 1, float atSeconds = 0);

/// Exactly that long, with a fade at its end.
Samples cut(Samples samples, float seconds);
/// Exactly that long, with what rang on past its end laid over its beginning, so that it repeats without a seam.
Samples looped(Samples samples, float seconds);
Samples withPeak(Samples samples, float peak);

}  // namespace dunmarra::synth
