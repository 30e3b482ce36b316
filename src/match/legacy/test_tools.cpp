/*
 * Gives developers key shortcuts, a frame rate read-out and an endless shooting drill. The first
 * two do their work in `onFrame`, while the drill is a routine that sleeps between its steps and
 * drives the ball, the keeper and the shooter through handles.
 */
#include "match/legacy/test_tools.h"

#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/play/director/scorer_time_hud.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/services/device.h"
#include "platform/ui/label.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using input::Key;

/// In clock units.
constexpr double kMiddleOfFirstHalf = 2700;
constexpr int kFrameRate = 60;

constexpr float kShotSpeed = 20;
constexpr float kWidestOffset = 0.3F;
constexpr float kHighestOffset = 0.4F;

// In seconds
constexpr float kBeforeShot = 2;
constexpr float kWindUp = 0.3F;
constexpr float kAfterShot = 4;

}  // namespace

void Testing::onFrame() {
  // One call serves both keys. The argument is true only if S came up, so S wins when both are let
  // go in the same frame.
  if (input::keyReleased(Key::A) || input::keyReleased(Key::S)) coreGame_->showKeepers(input::keyReleased(Key::S));
  if (input::keyReleased(Key::D) || input::keyReleased(Key::F)) log::debug(" d press : ");
  if (input::keyReleased(Key::D)) coreGame_->scorerTime->timeMatch = kMiddleOfFirstHalf;
}

void FPSTest::onStart() {
  device::setTargetFrameRate(kFrameRate);
}

void FPSTest::onFrame() {
  // A paused frame has no length to divide by.
  if (clock::frameTime() == 0 || clock::timeScale() == 0) return;
  timeleft_ -= clock::frameTime();
  // Dividing the time scale by the frame time allows for slow motion: at half speed, a frame of
  // 1/120 counts as 0.5 * 120 = 60.
  accum_ += clock::timeScale() / clock::frameTime();
  ++frames_;
  if (timeleft_ > 0) return;

  object().get<ui::Label>()->setText(fmt::format("FPS = {:.2f}", accum_ / static_cast<float>(frames_)));
  accum_ = 0;
  frames_ = 0;
  timeleft_ = kUpdateInterval;
}

Routine ShootTest::FlowShoot() {
  Animation& animation = *player->get<Animation>();
  while (true) {
    animation.play("rest");
    // With an outfield player as owner, `Ball::onPhysicsStep` would carry the ball back to his
    // foot.
    ball->owner = nullptr;
    ball->placeAt(object().position());
    if (random)
      offset = {rng::rules().range(-kWidestOffset, kWidestOffset), rng::rules().range(0.0F, kHighestOffset), 0};
    co_await waitSeconds(kBeforeShot);

    animation.play(clip::kShoot);
    co_await waitSeconds(kWindUp);

    SoundEffectManager::playIfSoundOn(*player->get<AudioSource>());
    goalKeeper->placeAt(goalKeeper->initial_Position);
    // The offset joins a direction of length 1, so it changes the speed a little as well: (0, 0,
    // 1) with (0.3, 0.4, 0) gives (6, 8, 20).
    ball->kick((normalized(positionTarget - object().position()) + offset) * kShotSpeed);
    co_await waitSeconds(kAfterShot);

    // A ball still held by a keeper is kinematic and would not answer to the next kick.
    ball->setHeld(false);
  }
}

}  // namespace dunmarra
