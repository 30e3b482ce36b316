/*
 * Runs what outfield players of both sides have in common: setup, the state machine, gaits and
 * contacts with the ball and with team-mates. Each frame moves the player through the handler of
 * his state and then fits the playback of his gait to the ground he covered. Contacts work beside
 * the frame: they stop the ball, make him its owner and may switch his state, which the next frame
 * then runs. Many handlers learn that an action is over from its clip no longer playing, so clips
 * and states have to be started together.
 */
#include "match/play/actors/player.h"

#include "art/footballer/clips.h"
#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/play/actors/goal_keeper.h"
#include "match/play/director/core_game.h"
#include "match/play/tags.h"
#include "match/ui/hud/hud_button_listener.h"
#include "platform/audio/audio.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

using enum Player::Player_State;

constexpr float kTurnRate = 30;
/// A ball that he touches below this height is his.
constexpr float kControlHeight = 0.55F;
constexpr float kHomeRadius = 1;
constexpr int kBumpsBeforeTurning = 10;
constexpr float kPassWaitSeconds = 3;
constexpr float kWaitingTurnDegreesPerSecond = 180;

// In units a second
constexpr float kCelebrationSpeed = 1;
constexpr float kStepBackSpeed = 4;
constexpr float kPickBallSpeed = 6;
constexpr float kSlideSpeed = 10;

constexpr float kLeastSlideMomentum = 0.5F;
constexpr float kWalkingShare = 0.3F;

struct Gait {
  std::string_view clip;
  /// The ground that the clip covers in a second at playback speed 1.
  float pace;
  // The usual playback speed, and the middle of the range within which matchStride may change it.
  float playback;
};

constexpr Gait kGaits[]{{clip::kWalk, art::moves::kWalkingPace, 1},
                        {clip::kRun, art::moves::kRunningPace, 1.2F},
                        {clip::kSprint, art::moves::kSprintingPace, 1.3F}};
/// How far a gait's playback gives, either way, to keep the feet from skating.
constexpr float kStrideGive = 1.45F;

/// A strength of 0 to 100 as units a second.
float speedFor(float strength) {
  // A strength of 50 gives (3 * 3.5 + 43) / 10 = 5.35. The ends are 3.6 for 0 and 7.1 for 100.
  return ((strength / 10 - 2) * 3.5F + 43) / 10;
}

float attackSpeedFor(float strength) {
  return speedFor(strength) - 0.1F;
}

}  // namespace

Player* playerOn(const Object& object) {
  return object.hasTag(tags::kOwnPlayer) || object.hasTag(tags::kOpponentPlayer) ? object.get<Player>() : nullptr;
}

Player::Player(Side side) : Athlete(side, kTurnRate) {}

void Player::onCreate() {
  Athlete::onCreate();
  director_ = scene::find<Director>();
  hud_ = scene::find<HudButtonListener>();
  animation_ = object().get<Animation>();
  audio_ = object().get<AudioSource>();
  originalCapsuleHeight_ = capsule_->height();
}

void Player::onStart() {
  if (isUser()) {
    Speed = speedFor(GameConstants::PLAYER_SPEED_VALUE);
    // Each side gets only its own attack speed. The other field stays 0, so it must not be read
    // for a player of the wrong side.
    playerAttackSpeed = playerRunningSpeed_ = attackSpeedFor(GameConstants::PLAYER_ATTACK_VALUE);
  } else {
    Speed = speedFor(GameConstants::ENEMY_SPEED_VALUE);
    opponentAttackSpeed = attackSpeedFor(GameConstants::ENEMY_ATTACK_VALUE);
  }
  SetRandomDistanceToShoot();

  Rig& rig = *object().get<Rig>();
  rightHandBone_ = rig.bone("Bip001 R Hand");
  headBone_ = rig.bone("Bip001 Head");
  setUpClips();
  playRestAnimation();
}

void Player::setUpClips() {
  animation_->setSpeed(clip::kStepBack, 1.5F);
  // Only a starting value: matchStride sets the speed anew while the gait plays.
  for (const Gait& gait : kGaits) animation_->setSpeed(gait.clip, gait.playback);
  animation_->setSpeed(clip::kPass, 2);
  animation_->setSpeed(clip::kTackle, 2);
  animation_->setSpeed(clip::kShoot, 3);

  animation_->addEvent(clip::kPass, 0.5F, *this, &Player::_eventPass);
  animation_->addEvent(clip::kTackle, 0.5F, *this, &Player::_eventTackle);
  animation_->addEvent(clip::kShoot, 0.4F, *this, &Player::_eventShoot);
  // A second chance, for a ball that has come back to him.
  animation_->addEvent(clip::kShoot, 1.3F, *this, &Player::_eventShoot);
  animation_->addEvent(clip::kPowerShoot, 0.7F, *this, &Player::_eventShoot);
  animation_->addEvent(clip::kThrow, 0.8F, *this, &Player::_eventThrow);
}

// Writing state directly leaves prevState alone. Setting the same state twice through here makes
// prevState equal to it, and the state before is lost.
void Player::SetState(Player_State next) {
  prevState = std::exchange(state, next);
}

void Player::makeUnselectable(float seconds) {
  // A new call replaces the time that is left and does not add to it. onFrame counts it down and
  // lifts the flag once it is below zero.
  temporallyUnselectable_ = true;
  timeToBeSelectable_ = seconds;
}

Vec3 Player::ballNode() const {
  return object().toWorld(art::moves::kBallAtBoot);
}

const Squad& Player::teamMates() const {
  // The computer's squad is reached through coreGame_, which may be null elsewhere in this class,
  // so a computer player needs a running game here.
  return isUser() ? director_->players : coreGame_->opponents;
}

void Player::onFrame() {
  const auto playing = [this](std::string_view name) { return isPlaying(name); };
  // The last celebration in the list is left out, so he stays on the spot while it plays.
  if (std::any_of(clip::kCelebrations.begin(), clip::kCelebrations.end() - 1, playing)) moveForward(kCelebrationSpeed);
  if (coreGame_) holdBallForThrowIn();
  if (activePlayer_) activePlayerToMove();
  loseMomentum();
  // Taken after the celebration step and the loss of momentum, so that the stride is matched only
  // to what the state itself moves him.
  const Vec3 before = position();
  runState();
  // A paused game leaves the clips as they are.
  if (clock::frameTime() > 0) matchStride(distanceTo(before) / clock::frameTime());
  timeToBeSelectable_ -= clock::frameTime();
  temporallyUnselectable_ = timeToBeSelectable_ >= 0;
}

void Player::holdBallForThrowIn() {
  if (coreGame_->sideTrigger) coreGame_->ballTransformToHand = true;
  // Every player gets here, and the throw clip tells which of them is the thrower. The ball is
  // placed again each frame to follow his hand.
  if (coreGame_->ballTransformToHand && isPlaying(clip::kThrow)) ball_->placeAt(rightHandBone_.position());
}

void Player::runState() {
  switch (state) {
    case PREPARE_TO_KICK_OFF:
    case RESTING: return rest();
    case KICK_OFFER: return waitToKickOff();
    case GO_ORIGIN: return goHome();
    case CONTROLLING:
      if (isUser()) followInput();
      return;
    case PASSING: return finishPass();
    case SHOOTING: return finishShot();
    case MOVE_AUTOMATIC: return keepZone();
    case ONE_STEP_BACK: return stepBack();
    case STOLE_BALL: return press();
    case OPONENT_ATTACK: return Case_Oponent_Attack();
    case PICK_BALL: return pickBall();
    case TACKLE: return slide();
    case WAITING_FOR_PASS: return waitForPass();
    case CELEBRATION: return PlayCelebrationAnimation();
    case CELEBRATION_WAITING: return waitForCelebration();
    case VICTORY_RUN: return runInTriumph();
    case SAD: return animation_->play(clip::kStand);
    case WALK_OUT_GROUND: face(groundEntryGatePosition); return walk();
    case WALK_IN_GROUND: return walk();
    // The director moves the taker of a set piece.
    case CORNER_KICK:
    case THROW_IN:
    case SAQUE_BANDA:
    case SAQUE_CORNER:
    case CHANGE_DIRECTION: return;
  }
}

// Gaits

std::string_view Player::runningClip() {
  // The sprint switch is static, so it chooses the clip for running players of both sides.
  return ControllerScript::sprintEnabled ? clip::kSprint : clip::kRun;
}

void Player::SelectWalkOrPlay() {
  animation_->crossFade(isRunning() ? runningClip() : clip::kWalk);
}

void Player::matchStride(float groundSpeed) {
  for (const Gait& gait : kGaits) {
    if (!isPlaying(gait.clip)) continue;
    // The run has a playback of 1.2, so it stays between about 0.83 and 1.74 however slow or fast
    // he really moves.
    animation_->setSpeed(gait.clip,
                         std::clamp(groundSpeed / gait.pace, gait.playback / kStrideGive, gait.playback * kStrideGive));
  }
}

void Player::playRestAnimation() {
  // Called every frame while he rests, so a rest clip that is playing must be left to finish, or a
  // new one would be drawn each time.
  if (std::ranges::any_of(clip::kRests, [this](std::string_view name) { return isPlaying(name); })) return;
  animation_->play(clip::kRests[rng::looks().range(0, static_cast<int>(clip::kRests.size()))]);
}

void Player::runTowards(Vec3 target, float speed) {
  // Momentum comes first because the gait is chosen by it, and the turn comes before the step
  // because he moves the way he faces.
  gainMomentum();
  SelectWalkOrPlay();
  TurnControlPlayer(target);
  moveForward(speed * currentAcceleration);
}

// States

void Player::rest() {
  face(ball_->position());
  playRestAnimation();
}

void Player::goHome() {
  runTowards(initialPosition, Speed);
  if (distanceTo(initialPosition) < kHomeRadius) state = RESTING;
}

void Player::finishPass() {
  // Without a core game there is no zone play to return to, and the stick takes over again.
  if (!isPlaying(clip::kPass)) state = coreGame_ ? MOVE_AUTOMATIC : CONTROLLING;
}

void Player::finishShot() {
  // A throw-in ends here too, which is why its clip is checked beside the two shots.
  if (isPlaying(clip::kShoot) || isPlaying(clip::kPowerShoot) || isPlaying(clip::kThrow)) return;
  ball_->timeShootButtonPressed = 0;
  state = MOVE_AUTOMATIC;
  restoreCapsule();
}

void Player::stepBack() {
  if (!isPlaying(clip::kStepBack)) state = MOVE_AUTOMATIC;
  moveForward(-kStepBackSpeed);
}

/// Lasts one frame, unless the passer puts him back into it.
void Player::pickBall() {
  moveForward(kPickBallSpeed);
  animation_->crossFade(clip::kRun);
  if (!isPlaying(clip::kEntrance)) state = isUser() ? MOVE_AUTOMATIC : OPONENT_ATTACK;
}

void Player::slide() {
  if (isPlaying(clip::kTackle)) {
    const float left = 1 - animation_->normalizedTime(clip::kTackle);
    // The slide fades as the clip runs. A quarter of the way in, with a momentum of 0.8, he moves
    // at 10 * 0.75 * 0.8 = 6 units a second. From a standstill the momentum counts as 0.5, which
    // gives 3.75.
    moveForward(kSlideSpeed * left * std::max(currentAcceleration, kLeastSlideMomentum));
    return;
  }
  restoreCapsule();
  playRestAnimation();
  state = isUser() ? MOVE_AUTOMATIC : STOLE_BALL;
}

void Player::waitForPass() {
  timeToFinishWaitForPass_ -= clock::frameTime();
  // A receiver whom the ball does not reach in time goes back to his zone instead of standing
  // there for good.
  if (timeToFinishWaitForPass_ < 0) {
    state = MOVE_AUTOMATIC;
    timeToFinishWaitForPass_ = kPassWaitSeconds;
  }
  turnTowards(ball_->position(), kWaitingTurnDegreesPerSecond * clock::frameTime());
  animation_->play(clip::kStand);
}

void Player::walk() {
  animation_->play(clip::kWalk);
  moveForward(Speed * kWalkingShare);
}

// Contacts

void Player::onContactStart(const Contact& contact) {
  const Object& other = contact.other.object();
  if (other.hasTag(tags::kBall)) {
    // This must come before touchBall, which clears passingDest: stopBall still needs it to
    // release the receiver. Later frames of the same contact only touch the ball, so they do not
    // stop it again.
    stopBall();
    touchBall();
  } else if (other.hasTag(tags::kOwnPlayer)) {
    bump(*other.get<Player>());
  }
}

void Player::onContactStay(const Contact& contact) {
  if (contact.other.object().hasTag(tags::kBall)) touchBall();
}

/// The first touch kills the ball's speed, whoever it was meant for.
void Player::stopBall() {
  if (ball_->isGoalKeeperHoldingBall()) return;
  if (ball_->passingDest) {
    // Whoever touches the ball first ends the pass, so after an interception the receiver does not
    // go on waiting for it.
    ball_->passingDest->SetState(MOVE_AUTOMATIC);
  } else if (std::exchange(GoalKeeper::keeperThrow, false)) {
    ball_->placeAt(ballNode());
  }
  ball_->body().setVelocity({0, 0, 0});
}

void Player::touchBall() {
  if (ball_->isGoalKeeperHoldingBall()) return;
  ball_->passingDest = nullptr;
  if (coreGame_) coreGame_->lastTouched = this;
  // Knocks the ball one length of his forward vector ahead, out from under the sliding player.
  if (state == TACKLE) ball_->object().moveBy(object().forward());

  // This touch only ends the wait and brings back the state he had before. He becomes the owner at
  // a later contact.
  if (state == WAITING_FOR_PASS) return SetState(prevState);
  // A ball 0.55 units or more above his position bounces off without an owner, though he still
  // counts as the last to touch it.
  if (ball_->position().y - position().y >= kControlHeight) return;
  ball_->object().setRotation(kNoRotation);
  ball_->owner = this;
  // A computer player who wins the ball attacks at once. A tackle has to play out first, and the
  // taker of a corner keeps his state.
  if (!isUser() && !isPlaying(clip::kTackle) && state != CORNER_KICK) state = OPONENT_ATTACK;
}

/// A carrier who is bumped again and again by a team-mate turns round to him.
void Player::bump(Player& other) {
  if (!other.ownsBall()) return;
  // The first ten bumps only count and the eleventh turns the carrier round. If he is running
  // then, the count stays above ten, and the next bump after he stops running turns him.
  if (++bumps_ <= kBumpsBeforeTurning || !isUser() || other.isPlaying(clip::kRun)) return;
  other.face(position());
  bumps_ = 0;
}

}  // namespace dunmarra
