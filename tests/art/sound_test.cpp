/*
 * Checks synthesised sounds by their samples and playback by its timing. Clips are tested for
 * length, level and matching ends, without a device. The source tests run with and without SDL's
 * dummy driver, which has to be chosen before the device is opened, and show that playing time
 * does not follow the game's time scale. The last test watches the mixer's master volume while the
 * game is held.
 */
#include <cstdlib>
#include <numeric>
#include <span>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "art/sound/sounds.h"
#include "platform/audio/audio.h"
#include "platform/scene/game_hold.h"
#include "platform/scene/scene.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

// The root of the mean square: samples that are all 0.5 or -0.5 give 0.5. The span must not be
// empty, or this divides by zero.
float loudness(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0F) / samples.size());
}

TEST(Sounds, AreAsLongAsTheySayAndNeitherClipNorAreSilentNorClick) {
  for (const auto& recipes : {art::effectRecipes(), art::crowdRecipes(), art::musicRecipes()}) {
    for (const art::SoundRecipe& recipe : recipes) {
      SCOPED_TRACE(recipe.name);
      const SoundClip& clip = *audio::findClip(recipe.name);
      const std::vector<float> samples = clip.synthesise();
      EXPECT_NEAR(samples.size(), clip.seconds * audio::kSampleRate, 1);
      EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95F; }));
      EXPECT_GT(loudness(samples), 0.02F);
      // A step between the last and the first sample is heard as a click. A loop may differ by
      // 0.03, about one step of its wave; a single sound has to end where it began.
      EXPECT_NEAR(samples.front(), samples.back(), recipe.loop ? 0.03F : 0.001F);
    }
  }
}

TEST(Sounds, TheCrowdDoesNotDipWhereItsLoopCloses) {
  const std::vector<float> samples = audio::findClip("matchBgSound")->synthesise();
  const std::span all(samples);
  EXPECT_NEAR(loudness(all.first(audio::kSampleRate / 4)) / loudness(all), 1, 0.3F);
  EXPECT_NEAR(loudness(all.last(audio::kSampleRate / 4)) / loudness(all), 1, 0.3F);
}

class AudioSourceTest : public testing::TestWithParam<bool> {};

TEST_P(AudioSourceTest, PlaysForTheLengthOfItsClipsWhateverTheTimeScale) {
  if (GetParam()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::openDevice());
  }
  auto& source = scene::createObject("speaker").add<AudioSource>("finalTimeSound", true);
  // Game time stands still from here, so the sounds can end only if they run on unscaled time.
  clock::setTimeScale(0);
  source.playOneShot("metalSound");
  source.playOneShot("eventSound");
  test::wait(0.9F);
  EXPECT_TRUE(source.isPlaying());
  test::wait(0.1F);
  EXPECT_FALSE(source.isPlaying());

  source.play();
  test::wait(30);
  EXPECT_TRUE(source.isPlaying());
  source.object().setActive(false);
  EXPECT_FALSE(source.isPlaying());
  audio::closeDevice();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioSourceTest, testing::Bool());

TEST(Sounds, AreNotHeardWhileSomethingHoldsTheGame) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(audio::openDevice());
  Object& ad = scene::createObject("ad");
  ad.add<GameHold>();
  test::tick();
  // A volume of -1 asks for the current one without changing it.
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  ad.destroy();
  test::tick();
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  audio::closeDevice();
}

}  // namespace
}  // namespace dunmarra
