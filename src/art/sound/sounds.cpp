/*
 * Defines each recipe as a named audio clip, whose samples are made, fitted to length and then
 * levelled.
 */
#include "art/sound/sounds.h"

#include "platform/audio/audio.h"

namespace dunmarra::art {

void registerSounds() {
  for (const auto& recipes : {effectRecipes(), crowdRecipes(), musicRecipes()}) {
    for (const SoundRecipe& recipe : recipes) {
      // Captured by copy, since the recipe lists die with the loop.
      const auto synthesise = [recipe] {
        const auto toLength = recipe.loop ? synth::looped : synth::cut;
        return synth::withPeak(toLength(recipe.make(), recipe.seconds), recipe.peak);
      };
      audio::defineClip(recipe.name, {recipe.seconds, synthesise});
    }
  }
}

}  // namespace dunmarra::art
