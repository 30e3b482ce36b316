#include "match/play/actors/ball.h"

#include "match/play/actors/goal_keeper.h"
#include "match/play/director/core_game.h"
#include "match/play/tags.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/render/effects.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using enum Player::Player_State;
using input::Key;

// Heights
constexpr float kStuckHeight = 2;
constexpr float kBouncingHeight = 0.122F;
constexpr float kLowHeight = 1;
constexpr float kSunkHeight = 0.05F;
/// Of the shadow and the marker, just over the grass.
constexpr float kShadowHeight = 0.1F;
constexpr float kMarkerHeight = 0.06F;

constexpr float kStuckSeconds = 3;
const Vec3 kStuckNudge{1, 0, 1};
constexpr float kReselectSeconds = 0.5F;
constexpr float kMostKickTorque = 1000;
constexpr float kRollDegreesPerStep = 20;
constexpr float kLeastRollingMomentum = 0.1F;
constexpr float kSceneryPushRadii = 1.5F;

// In units a second
constexpr float kQuietestBounce = 1;
constexpr float kLoudestBounce = 30;

/// In these states he finishes what he is doing before he answers to the stick.
bool isBusy(const Player& player) {
  switch (player.state) {
    case PASSING:
    case SHOOTING:
    case PICK_BALL:
    case CHANGE_DIRECTION:
    case TACKLE:
    case WAITING_FOR_PASS: return true;
    default: return false;
  }
}

bool mayPress(const Player& player) {
  return player.selectable() && player.state != TACKLE && player.state != WAITING_FOR_PASS;
}

}  // namespace

void Ball::onCreate() {
  director_ = scene::find<Director>();
  coreGame_ = scene::find<CoreGame>();
  body_ = object().get<Rigidbody>();
  collider_ = object().get<SphereCollider>();
  audio_ = object().get<AudioSource>();
  trail_ = object().getInTree<Trail>();
  shadowBall_ = scene::findWithTag(tags::kBallShadow);
  blobPlayerSelected_ = scene::findWithTag(tags::kSelectionMarker);
}

bool Ball::isGoalKeeperHoldingBall() const {
  if (!owner || carrier()) return false;
  const auto* keeper = dynamic_cast<const GoalKeeper*>(owner.get());
  return isHeld() || (keeper && keeper->hasBallInHands());
}

void Ball::placeAt(Vec3 point) {
  object().setPosition(point);
  body_->setVelocity({0, 0, 0});
  body_->setAngularVelocity({0, 0, 0});
}

void Ball::kick(Vec3 velocity) {
  const auto torque = [] { return rng::rules().range(-kMostKickTorque, kMostKickTorque); };
  body_->setVelocity(velocity);
  body_->addTorque({torque(), torque(), torque()});
}

void Ball::showTrail(bool shown) {
  trail_->setEnabled(shown);
}

void Ball::onFrame() {
  // A keeper who lands on it, or a restart set down at the pitch's own height, would leave it in the grass.
  if (position().y < kSunkHeight) object().setPosition(withY(position(), collider_->radius()));
  freeIfStuckHigh();
  if (owner) lastBallOwner = owner;
  if (owner && !owner->object().active()) owner = nullptr;
  readInput();
  choosePlayers();
}

void Ball::onLateFrame() {
  shadowBall_->setPosition(withY(position(), kShadowHeight));
}

/// Such as on the crossbar or the roof of the net.
void Ball::freeIfStuckHigh() {
  const float height = position().y;
  if (height > kStuckHeight && timeInAir_ > kStuckSeconds) {
    object().moveBy(kStuckNudge);
    timeInAir_ = 0;
  } else if (height > kStuckHeight) {
    timeInAir_ += clock::frameTime();
  } else if (height > kBouncingHeight && height < kLowHeight) {
    timeInAir_ = 0;
  }
}

void Ball::readInput() {
  const Vec2 stick = input::axes();
  fHorizontal = stick.x;
  fVertical = stick.y;
  // Z is held as the HUD's pass button is; Q gives a single pass, or a slide, as it comes up.
  bPassButton = pressiPhonePassButton || input::keyHeld(Key::Z) || input::keyReleased(Key::Q);
  bShootButton = pressiPhoneShootButton || input::keyHeld(Key::X);

  if (bShootButton && owner) playerPressing = owner;
  timeShootButtonPressed = bShootButton ? timeShootButtonPressed + clock::frameTime() : 0;
}

// Selection

void Ball::choosePlayers() {
  if (!coreGame_) return coachTrainee();
  // Nobody takes over from a power run, and nobody presses it.
  const bool choosing = director_->isPlaying() && !ControllerScript::powerEnabled;
  blobPlayerSelected_->setActive(choosing);
  if (!choosing) return;
  ActivateNearestPlayer();
  if (!owner || ownedBy(tags::kOwnPlayer)) ActivateNearestOponent();
}

/// The training has nobody to press, and leaves the marker be between its drills.
void Ball::coachTrainee() {
  if (!director_->isPlaying()) return;
  blobPlayerSelected_->setActive(true);
  ActivateNearestPlayer();
  // The control moves on twice as fast.
  if (!owner || ownedBy(tags::kOwnPlayer)) ActivateNearestPlayer();
}

void Ball::ActivateNearestPlayer() {
  timeToSelectAgain_ += clock::frameTime();
  if (timeToSelectAgain_ > kReselectSeconds) {
    timeToSelectAgain_ = 0;
    inputPlayer = lastCandidatePlayer_ = nearestSelectable(director_->players, position());
  }
  if (!inputPlayer || !lastCandidatePlayer_ || !inputPlayer->isUser()) return;
  blobPlayerSelected_->setPosition(withY(lastCandidatePlayer_->position(), kMarkerHeight));
  if (!isBusy(*inputPlayer)) inputPlayer->SetState(CONTROLLING);
}

void Ball::ActivateNearestOponent() {
  Player* presser = nearest(coreGame_->opponents, position(), mayPress);
  for (const Handle<Player>& opponent : coreGame_->opponents) {
    if (mayPress(*opponent)) opponent->SetState(MOVE_AUTOMATIC);
  }
  if (presser) presser->SetState(STOLE_BALL);
}

// Carrying

void Ball::onPhysicsStep() {
  const Player* player = carrier();
  if (!player || player->state == TACKLE) return;
  rollWith(*player);
  // His foot moves it now, and not the speed that it had before he took it.
  object().setPosition(player->ballNode());
  body_->setVelocity({0, 0, 0});
}

/// A ball that rolls keeps whatever spin it has.
void Ball::rollWith(const Player& player) {
  const bool rolling = player.isUser() ? stickMoved() || ControllerScript::powerEnabled
                                       : player.currentAcceleration > kLeastRollingMomentum;
  if (rolling) {
    object().rotateInWorld(player.object().right() * (player.currentAcceleration * kRollDegreesPerStep));
  } else {
    body_->setAngularVelocity({0, 0, 0});
  }
}

void Ball::onContactStart(const Contact& contact) {
  if (owner && contact.other.object().hasTag(tags::kScenery)) {
    object().moveBy(contact.normal * (collider_->radius() * kSceneryPushRadii));
  }
  if (contact.relativeSpeed > kQuietestBounce) {
    audio_->setVolume(clamp01(contact.relativeSpeed / kLoudestBounce));
    SoundEffectManager::playIfSoundOn(*audio_);
  }
}

}  // namespace dunmarra
