#pragma once

#include <string>

#include "art/sound/synth.h"

namespace dunmarra::art {

void registerSounds();

// The rest is private to this folder.

struct SoundRecipe {
  std::string name;
  synth::Samples (*make)();
  float seconds;
  /// Sets its place in the mix, so that the game can play everything at volume 1.
  float peak;
  bool loop = false;
};

std::vector<SoundRecipe> effectRecipes();
std::vector<SoundRecipe> crowdRecipes();
std::vector<SoundRecipe> musicRecipes();

}  // namespace dunmarra::art
