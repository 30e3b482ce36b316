/*
 * Makes the sounds of the crowd out of noise and simple waves. `chorus` layers many slightly
 * different voices over breath and shapes the sum into a vowel; the sounds combine choruses,
 * noise, claps and a drum, and end with an echo. Each sound seeds its own `Random` and passes it
 * along, so adding or moving a draw changes what comes after it in that sound. `crowdRecipes`
 * hands out the functions themselves and runs none of them.
 */
#include <array>

#include "art/sound/sounds.h"
#include "platform/math/random.h"

namespace dunmarra::art {
namespace {

using namespace synth;

constexpr float kMurmurSeconds = 12;
constexpr float kRoarSeconds = 5;
constexpr float kChantSeconds = 4;

/// The two resonances of the mouth, in hertz.
struct Vowel {
  float low;
  float high;
};
constexpr Vowel kAh{760, 1250};
constexpr Vowel kEh{560, 1750};
constexpr Vowel kOh{480, 860};
constexpr Vowel kOo{340, 760};

Samples voiced(const Samples& breath, Vowel vowel) {
  Samples voice = bandPass(breath, vowel.low, 3);
  mix(voice, bandPass(breath, vowel.high, 4), 0.6F);
  return voice;
}

/// Many people calling one vowel, none of them quite together. `bend` is where their pitch goes.
Samples chorus(Random& random, int people, Vowel vowel, float seconds, float hertz, float bend) {
  Samples throats = noise(seconds, random.range(0, 1000));
  for (int i = 0; i < people; ++i) {
    const float pitch = hertz * random.range(0.7F, 1.6F);
    // A voice starts within the first 0.15 of `seconds` and lasts at most 0.85 of it, so even the
    // latest one ends inside the chorus.
    const float length = seconds * random.range(0.5F, 0.85F);
    const Samples throat =
        saw(length, wobble(glide(pitch, pitch * bend, length / 3), 0.025F, random.range(3.0F, 7.0F)));
    mix(throats, shaped(throat, held(length / 8, length / 2, length)), 0.25F, seconds * random.range(0.0F, 0.15F));
  }
  // Filters the sum once, so the cost of the vowel does not grow with `people`.
  return voiced(throats, vowel);
}

Samples clap(Random& random) {
  return shaped(bandPass(noise(0.05F, random.range(0, 1000)), random.range(900.0F, 2400.0F), 1.5F),
                struck(0.0005F, 0.008F));
}

void addClaps(Samples& track, Random& random, int count, float from, float to, float gain) {
  for (int i = 0; i < count; ++i) mix(track, clap(random), gain * random.range(0.3F, 1.0F), random.range(from, to));
}

Samples murmur() {
  constexpr float kOverlap = 2;
  constexpr std::array kVowels{kAh, kEh, kOh, kOo};
  Random random(11);
  // The bed lasts 12 + 2 = 14 seconds while the recipe says 12. Calls and claps start within those
  // 12, so the rest is tail.
  const float seconds = kMurmurSeconds + kOverlap;
  // This wobble and the next fit the 12 seconds a whole number of times, 0.25 * 12 = 3 and 12 / 6
  // = 2, so the bed is at the same point of its swell after 12 seconds as at the start.
  Samples crowd = lowPass(bandPass(noise(seconds, 12), wobble(560, 0.15F, 0.25F), 0.6F), 2200);
  crowd = shaped(shaped(crowd, wobble(1, 0.18F, 1 / 6.0F)), held(kOverlap, kOverlap, seconds));
  for (int i = 0; i < 260; ++i) {
    const float length = random.range(0.2F, 0.7F);
    const Samples call = chorus(random, 2, kVowels[i % kVowels.size()], length, 170, random.range(0.8F, 1.15F));
    mix(crowd, shaped(call, held(length / 3, length / 2, length)), random.range(0.1F, 0.55F),
        random.range(0.0F, kMurmurSeconds));
  }
  addClaps(crowd, random, 50, 0, kMurmurSeconds, 0.25F);
  return echoed(crowd, 0.9F);
}

Samples roar() {
  Random random(21);
  Samples crowd = chorus(random, 40, kAh, kRoarSeconds, 210, 1.3F);
  mix(crowd, chorus(random, 24, kEh, kRoarSeconds / 2, 260, 1.35F), 0.7F);
  mix(crowd, lowPass(bandPass(noise(kRoarSeconds, 22), glide(600, 1300, 0.3F), 0.5F), 4500), 0.8F);
  crowd = shaped(crowd, held(0.25F, 3, kRoarSeconds));
  // Added after the crowd has been shaped, so the fade does not quieten the claps.
  addClaps(crowd, random, 420, 0.9F, kRoarSeconds, 0.6F);
  return echoed(crowd, 0.7F);
}

Samples gasp() {
  Random random(31);
  // A bend below 1 makes the voices drop: those around 230 hertz sink to 0.72 of that, about 166.
  Samples crowd = shaped(chorus(random, 36, kOo, 1.1F, 230, 0.72F), held(0.12F, 0.7F, 1.1F));
  addClaps(crowd, random, 50, 0.5F, 1.2F, 0.35F);
  return echoed(crowd, 0.7F);
}

Samples groan() {
  Random random(41);
  return echoed(shaped(chorus(random, 36, kOh, 1.5F, 190, 0.6F), held(0.2F, 1, 1.5F)), 0.7F);
}

/// The stands drum and clap the last minutes in.
Samples chant() {
  // Half a second. The lists below count in beats, so 2.5 falls at 1.25 seconds, and the last
  // shout runs from 3.5 to 3.85, just inside the 4.
  constexpr float kBeat = kChantSeconds / 8;
  Random random(51);
  const Samples drum = shaped(tone(0.5F, glide(150, 68, 0.025F), {1, 0.4F, 0.15F}), struck(0.002F, 0.11F));
  Samples stands;
  for (const float beat : {0.0F, 1.0F, 2.0F, 2.5F, 3.0F, 4.0F, 4.5F, 5.0F, 5.5F}) {
    mix(stands, drum, 0.8F, beat * kBeat);
    addClaps(stands, random, 40, beat * kBeat, beat * kBeat + 0.05F, 0.45F);
  }
  for (const float beat : {6.3F, 7.0F}) {
    mix(stands, shaped(chorus(random, 30, kEh, 0.35F, 220, 0.9F), held(0.03F, 0.15F, 0.35F)), 1.3F, beat * kBeat);
  }
  return echoed(stands, 0.6F);
}

}  // namespace

std::vector<SoundRecipe> crowdRecipes() {
  // Gasp and groan are given 1.3 and 1.7 seconds, 0.2 more than their voices last, which leaves
  // room for the echo.
  return {
      {"matchBgSound", murmur, kMurmurSeconds, 0.3F, true},
      {"goalCelebrationSound", roar, kRoarSeconds, 0.75F},
      {"finalTimeSound", chant, kChantSeconds, 0.35F, true},
      {"goodSave", gasp, 1.3F, 0.5F},
      {"deathSound", groan, 1.7F, 0.5F},
  };
}

}  // namespace dunmarra::art
