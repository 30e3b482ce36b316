#include <cmath>

#include "art/sound/sounds.h"

namespace dunmarra::art {
namespace {

using namespace synth;

/// A blow on the ball: a falling thud, the slap of the leather, and the ring of the air inside.
Samples thump(float hertz, float decaySeconds, float slap) {
  const float seconds = 6 * decaySeconds;
  Samples blow = shaped(tone(seconds, glide(hertz * 2.4F, hertz, 0.014F), {1, 0.35F}), struck(0.001F, decaySeconds));
  mix(blow, shaped(bandPass(noise(0.1F, 1), glide(2600, 800, 0.015F)), struck(0.0005F, 0.014F)), slap);
  mix(blow, shaped(tone(seconds, 930), struck(0.001F, decaySeconds * 0.6F)), 0.07F);
  return blow;
}

Samples pass() {
  return thump(135, 0.03F, 1.4F);
}

Samples kick() {
  return echoed(thump(110, 0.045F, 2), 0.12F);
}

Samples powerKick() {
  Samples shot = thump(85, 0.065F, 2.8F);
  mix(shot, shaped(bandPass(noise(0.3F, 2), glide(2400, 600, 0.12F), 2), held(0.04F, 0.24F, 0.3F)), 0.45F, 0.02F);
  return echoed(shot, 0.18F);
}

Samples bounce() {
  return thump(120, 0.035F, 0.5F);
}

Samples catchInGloves() {
  Samples gloves = thump(170, 0.02F, 3);
  mix(gloves, shaped(lowPass(noise(0.12F, 3), 1400), struck(0.002F, 0.025F)), 1.5F, 0.012F);
  return gloves;
}

Samples landing() {
  Samples body = shaped(tone(0.4F, glide(120, 55, 0.03F), {1, 0.5F, 0.2F}), struck(0.004F, 0.07F));
  mix(body, shaped(lowPass(noise(0.4F, 4), glide(1800, 400, 0.08F)), struck(0.006F, 0.09F)), 1.4F);
  return body;
}

Samples slide() {
  Samples grass = shaped(bandPass(noise(0.55F, 5), glide(3400, 900, 0.25F), 0.8F), held(0.05F, 0.45F, 0.55F));
  grass = shaped(grass, wobble(1, 0.25F, 43));
  mix(grass, landing(), 0.25F);
  return grass;
}

/// The pea, whirling round its chamber, makes both pitch and loudness trill.
Samples whistle() {
  constexpr float kSeconds = 0.5F;
  constexpr float kPeaHertz = 37;
  Samples blast = tone(kSeconds, wobble(glide(2450, 2850, 0.025F), 0.035F, kPeaHertz), {1, 0.12F, 0.04F});
  mix(blast, tone(kSeconds, wobble(glide(2600, 3040, 0.025F), 0.03F, kPeaHertz)), 0.4F);
  mix(blast, bandPass(noise(kSeconds, 6), 2900, 3), 0.9F);
  return echoed(shaped(shaped(blast, wobble(1, 0.45F, kPeaHertz)), held(0.015F, 0.05F, kSeconds)), 0.25F);
}

/// A tube's overtones are no multiples of each other, and the high ones die first.
Samples post() {
  Samples ring = thump(140, 0.025F, 2);
  for (const float overtone : {1.0F, 1.012F, 2.76F, 5.4F, 8.93F}) {
    mix(ring, shaped(tone(1.1F, 410 * overtone), struck(0.0005F, 0.3F / std::sqrt(overtone))), 0.45F);
  }
  return echoed(ring, 0.15F);
}

Samples click() {
  Samples wood = shaped(tone(0.09F, glide(1250, 780, 0.006F), {1, 0, 0.15F}), struck(0.0008F, 0.014F));
  mix(wood, shaped(bandPass(noise(0.03F, 7), 3200, 2), struck(0.0003F, 0.004F)));
  return wood;
}

/// Over within a frame, so that one after another makes a soft ratchet.
Samples ratchet() {
  return shaped(tone(0.016F, 1500, {1, 0.3F}), struck(0.0005F, 0.003F));
}

}  // namespace

std::vector<SoundRecipe> effectRecipes() {
  // The sound service drops an effect while another is playing, so each is cut as short as it can bear.
  return {
      {"passSound", pass, 0.18F, 0.5F},
      {"kickSound", kick, 0.3F, 0.7F},
      {"kick2", powerKick, 0.4F, 0.8F},
      {"ballBounce", bounce, 0.2F, 0.8F},
      {"keeperCatch", catchInGloves, 0.15F, 0.6F},
      {"keeperLanding", landing, 0.4F, 0.55F},
      {"skitSound", slide, 0.55F, 0.4F},
      {"whislteSound", whistle, 0.8F, 0.35F},
      {"metalSound", post, 1.0F, 0.65F},
      {"eventSound", click, 0.09F, 0.35F},
      {"progressIncreaseSound", ratchet, 0.016F, 0.15F},
  };
}

}  // namespace dunmarra::art
