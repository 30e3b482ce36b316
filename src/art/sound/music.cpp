/*
 * Composes the looping menu tune and a short fanfare out of a few synthesised instruments. Each
 * instrument function renders one note or blow as samples, and the tune functions mix these into a
 * track at times counted in sixteenth steps. Chords and melodies are tables of steps and note
 * numbers, while rhythms are strings with an x for each hit. The recipes hand out the functions
 * themselves, so a piece is rendered when its recipe is made.
 */
#include <array>
#include <span>
#include <string_view>

#include "art/sound/sounds.h"

namespace dunmarra::art {
namespace {

using namespace synth;

// 120 beats a minute, counted in sixteenth notes.
constexpr float kStepSeconds = 0.125F;
constexpr int kStepsInBar = 16;
// Sixteen bars of sixteen steps, at 0.125 seconds each, make a loop of 32 seconds and go through
// the four chords four times.
constexpr int kBars = 16;

struct Chord {
  int bass;
  std::array<int, 3> notes;
};
constexpr Chord kAMinor{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kC{48, {55, 60, 64}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr std::array kProgression{kAMinor, kF, kC, kG};

// The step counts from the start of the melody, not of a bar. So {56, 74, 7} starts half-way
// through the fourth bar and stops one step before its end.
struct Note {
  int step;
  int pitch;
  int steps;
};
// Four bars each, over the progression.
constexpr Note kCall[] = {{0, 76, 3},  {3, 76, 3},  {6, 74, 2},  {8, 72, 4},  {12, 69, 4}, {16, 72, 3},
                          {19, 72, 3}, {22, 74, 2}, {24, 77, 6}, {32, 76, 3}, {35, 76, 3}, {38, 74, 2},
                          {40, 72, 4}, {44, 76, 4}, {48, 74, 6}, {56, 71, 4}, {60, 67, 4}};
constexpr Note kAnswer[] = {{0, 76, 3},  {3, 76, 3},  {6, 79, 2},  {8, 81, 6},  {16, 81, 3}, {19, 79, 3},
                            {22, 77, 2}, {24, 72, 6}, {32, 79, 3}, {35, 76, 3}, {38, 72, 2}, {40, 76, 4},
                            {44, 79, 4}, {48, 74, 4}, {52, 71, 4}, {56, 74, 7}};

float secondsOf(int steps) {
  return static_cast<float>(steps) * kStepSeconds;
}

Samples bassDrum() {
  return shaped(tone(0.3F, glide(170, 52, 0.02F), {1, 0.15F}), struck(0.001F, 0.075F));
}

Samples snare() {
  Samples drum = shaped(bandPass(noise(0.25F, 61), 2600, 0.6F), struck(0.001F, 0.05F));
  mix(drum, shaped(tone(0.15F, glide(260, 185, 0.015F)), struck(0.001F, 0.03F)), 0.5F);
  return drum;
}

// The noise lasts five decays, by when it has sunk below a hundredth, so a longer decay also makes
// a longer sound.
Samples cymbal(float decaySeconds) {
  return shaped(highPass(noise(5 * decaySeconds, 62), 7000), struck(0.001F, decaySeconds));
}

Samples bass(int note) {
  constexpr float kSeconds = 0.22F;
  Samples string = lowPass(saw(kSeconds, hertzOf(note)), glide(1100, 260, 0.05F), 1.2F);
  mix(string, tone(kSeconds, hertzOf(note)), 0.5F);
  return shaped(string, held(0.004F, 0.05F, kSeconds));
}

/// Two saws a little out of tune, opening like a horn.
Samples brass(int note, float seconds, float brightHertz) {
  // For 440 Hz the two saws lie near 438.7 and 441.3, so they beat against each other roughly two
  // or three times a second.
  Samples horn = saw(seconds, wobble(hertzOf(note) * 0.997F, 0.002F, 5));
  mix(horn, saw(seconds, hertzOf(note) * 1.003F), 0.7F);
  return shaped(lowPass(horn, glide(brightHertz, brightHertz / 2, 0.15F)), held(0.012F, 0.08F, seconds));
}

Samples stab(const Chord& chord, float seconds) {
  Samples horns;
  for (const int note : chord.notes) mix(horns, brass(note, seconds, 2400));
  return horns;
}

Samples bell(int note) {
  return shaped(tone(0.5F, hertzOf(note), {1, 0.3F, 0, 0.15F}), struck(0.002F, 0.11F));
}

/// Plays `sound` at every x of a bar's sixteen steps.
void addPattern(Samples& track, int bar, std::string_view pattern, const Samples& sound, float gain) {
  // The pattern must hold at least sixteen characters, as it is read without a check. A hit late
  // in the bar may ring on into the next.
  for (int step = 0; step < kStepsInBar; ++step) {
    if (pattern[step] == 'x') mix(track, sound, gain, secondsOf(bar * kStepsInBar + step));
  }
}

void addMelody(Samples& track, int bar, std::span<const Note> melody) {
  for (const Note& note : melody) {
    const float start = secondsOf(bar * kStepsInBar + note.step);
    mix(track, brass(note.pitch, secondsOf(note.steps), 3600), 0.13F, start);
    mix(track, bell(note.pitch), 0.12F, start);
  }
}

void addRhythm(Samples& track, int bar, const Chord& chord) {
  // Bars 3, 7, 11 and 15 close a round of the chords with extra snare blows.
  const bool fill = bar % 4 == 3;
  addPattern(track, bar, "x...x...x...x...", bassDrum(), 0.8F);
  addPattern(track, bar, fill ? "....x.......x.xx" : "....x.......x...", snare(), 0.55F);
  addPattern(track, bar, "..x...x...x...x.", cymbal(0.04F), 0.16F);
  addPattern(track, bar, "xx.xxx.xxx.xxx.x", cymbal(0.012F), 0.07F);
  addPattern(track, bar, "x..x..x...x.x...", bass(chord.bass), 0.36F);
  addPattern(track, bar, "........x.....x.", bass(chord.bass + 12), 0.26F);
  if (bar % 8 == 0) addPattern(track, bar, "x...............", cymbal(0.45F), 0.18F);
}

/// Eight bars of groove with bells, then eight with the tune.
Samples menuTune() {
  Samples rhythm;
  Samples harmony;
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kProgression[bar % kProgression.size()];
    addRhythm(rhythm, bar, chord);
    addPattern(harmony, bar, "x..x..x...x..x..", stab(chord, 0.2F), 0.07F);
    if (bar >= 8) continue;
    addPattern(harmony, bar, "x.....x.....x...", bell(chord.notes[0] + 12), 0.13F);
    addPattern(harmony, bar, "..x.....x.....x.", bell(chord.notes[1] + 12), 0.11F);
    // In bars 4 to 7 the highest bell goes up one more octave.
    addPattern(harmony, bar, "....x.....x.....", bell(chord.notes[2] + (bar < 4 ? 12 : 24)), 0.11F);
  }
  addMelody(harmony, 8, kCall);
  addMelody(harmony, 12, kAnswer);
  // Only the harmony gets echoes; drums and bass stay dry. The tail runs past 32 seconds, and
  // looping folds it over the first bar.
  mix(rhythm, echoed(harmony, 0.35F));
  return rhythm;
}

Samples fanfare() {
  struct Hit {
    Chord chord;
    Note top;
  };
  constexpr Hit kHits[] = {{kC, {0, 67, 1}}, {kC, {1, 72, 1}}, {kC, {2, 76, 2}},
                           {kF, {4, 77, 3}}, {kG, {7, 79, 3}}, {kC, {10, 84, 8}}};
  Samples band;
  for (const auto& [chord, top] : kHits) {
    const float start = secondsOf(top.step);
    mix(band, stab(chord, secondsOf(top.steps)), 0.1F, start);
    mix(band, brass(top.pitch, secondsOf(top.steps), 4200), 0.2F, start);
    mix(band, bass(chord.bass), 0.35F, start);
    mix(band, top.steps < 3 ? snare() : bassDrum(), 0.55F, start);
  }
  // Falls together with the last hit, at step 10, and has to move with it. Its two seconds outlast
  // the clip, which is cut at 3.
  mix(band, cymbal(0.4F), 0.25F, secondsOf(10));
  return echoed(band, 0.35F);
}

}  // namespace

std::vector<SoundRecipe> musicRecipes() {
  return {
      {"menuSound", menuTune, secondsOf(kBars * kStepsInBar), 0.55F, true},
      {"roundUpSound", fanfare, 3, 0.55F},
  };
}

}  // namespace dunmarra::art
