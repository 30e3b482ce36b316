/*
 * Runs a keeper from frame to frame. Each frame first ends a move that has played out, then loses
 * momentum, then runs the handler of the current state, so that the handlers can take a cleared
 * animator bool as the sign that a move is over. Resting, he watches the ball and comes out for
 * it. A contact with the ball leads to catchBall, whose states carry it home and throw it, after
 * which he walks back and rests again. Dives come in from outside through startDive and end in a
 * chase or, with despeje set, in waitToPass.
 */
#include "match/play/actors/goal_keeper.h"

#include "art/footballer/clips.h"
#include "match/play/actors/ball.h"
#include "match/play/director/core_game.h"
#include "match/play/tags.h"
#include "platform/audio/audio.h"
#include "state/game_constants.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using enum GoalKeeper::GoalKeeper_State;

constexpr float kTurnRate = 25;
// The capsule's centre when he is upright. A low dive drops it to his feet, and resting, chasing
// and walking home each put it back.
const Vec3 kBodyCenter{0, 0.91F, 0};
constexpr float kBumpClearance = 0.05F;

/// A keeper of this strength stands where the scene put him. Each point more is a hundredth of a unit further out.
constexpr float kAverageDefence = 50;

constexpr float kLooseBallRange = 5;
constexpr float kCarrierRange = 8;
constexpr float kChaseEffort = 2;
constexpr float kHomeRadius = 0.03F;
constexpr float kLongestWayHomeSeconds = 2.4F;

// In units a second
constexpr float kWalkSpeed = 4;
constexpr float kLooseBallSpeed = 4;
constexpr float kCarrierSpeed = 8;
constexpr float kSlowestSave = 2;

// Shares of a move's length
constexpr float kMoveOver = 0.9F;
constexpr float kDiveSlideOver = 0.45F;

struct Dive {
  std::string_view move;
  // The sign of the slide along his own right: -1 goes left, 1 goes right.
  float rightwards;
  bool low;
};

/// In the order of their states.
constexpr Dive kDives[]{
    {"left_up", -1, false}, {"right_up", 1, false}, {"left_down", -1, true}, {"right_down", 1, true}};

// The state's distance from JUMP_LEFT is the index, so JUMP_RIGHT_RASO, three further on, gives
// kDives[3], "right_down". Any state but the four jumps would index outside the table, and a
// change to their order in the enum must be made in the table too.
const Dive& diveOf(GoalKeeper::GoalKeeper_State jump) {
  return kDives[static_cast<int>(jump) - static_cast<int>(JUMP_LEFT)];
}

}  // namespace

GoalKeeper::GoalKeeper(Side side) : Athlete(side, kTurnRate), stoleSpeed_(kLooseBallSpeed) {}

void GoalKeeper::onCreate() {
  Athlete::onCreate();
  animator_ = object().get<Animator>();
  audio_ = object().get<AudioSource>();
  // The flag is static and shared by both keepers, so it would otherwise carry over from an
  // earlier match.
  keeperThrow = false;
  setKeeperPositions();
}

void GoalKeeper::setKeeperPositions() {
  const float defence = isUser() ? GameConstants::PLAYER_DEFENCE_VALUE : GameConstants::ENEMY_DEFENCE_VALUE;
  const Vec3 outwards = isUser() ? -kForward : kForward;
  // A defence of 80 puts him 0.3 units further out and one of 30 puts him 0.2 units back. This has
  // to happen before onStart records his home, or he would walk back to the unshifted place.
  object().moveBy(outwards * ((defence - kAverageDefence) / 100));
}

void GoalKeeper::onStart() {
  initial_Position = position();
  Rig& rig = *object().get<Rig>();
  handBone_ = rig.bone("Bip001 R Hand");
  headBone_ = rig.bone("Bip001 Head");
  for (const Dive& each : kDives) {
    animator_->addEvent(each.move, art::moves::kDiveLanding, *this, &GoalKeeper::_eventHitGround);
  }
}

void GoalKeeper::changeEnds() {
  // The goals mirror each other in z about the origin, so home at z = 40 becomes z = -40 while x
  // stays.
  initial_Position.z = -initial_Position.z;
  placeAt(initial_Position);
  turnBy(180);
}

// Moves

void GoalKeeper::playAnimation(std::string_view move) {
  animator_->setBool(move, true);
}

void GoalKeeper::stopAnimation(std::string_view move) {
  if (!move.empty()) animator_->setBool(move, false);
}

void GoalKeeper::startNewAnimation(std::string_view move, float blend) {
  // A catch keeps its bool when a walk starts over it, so he can set off with the ball while the
  // catch plays on. stopFinishedMove clears it later.
  if (animator_->getFloat("Blend") != blend && currentAnimation_ != keeper_move::kCatch) {
    stopAnimation(currentAnimation_);
  }
  currentAnimation_ = move;
  animator_->setFloat("Blend", blend);
  playAnimation(move);
}

void GoalKeeper::SelectWalkOrPlay() {
  startNewAnimation(keeper_move::kWalk, isRunning() ? 1 : 0);
}

/// The walk goes on until he is told otherwise.
void GoalKeeper::stopFinishedMove() {
  constexpr std::string_view kEndingMoves[]{keeper_move::kKick, keeper_move::kThrow, keeper_move::kCatch, "left_down",
                                            "left_up",          "right_up",          "right_down"};
  const AnimatorState move = animationState();
  if (move.normalizedTime <= kMoveOver) return;
  // Clearing the bool is what makes isDoing false, and bringBallHome, throwOut and dive wait for
  // just that. A one-shot move left out of the list would hold its state for good.
  if (std::ranges::find(kEndingMoves, move.name) != std::end(kEndingMoves)) stopAnimation(move.name);
}

// States

void GoalKeeper::onFrame() {
  stopFinishedMove();
  loseMomentum();
  runState();
}

void GoalKeeper::runState() {
  switch (state) {
    case RESTING: return watchBall();
    case GO_ORIGIN_GOALKEEPER: return goHome();
    case STOLE_BALL: return chaseBall();
    case GET_BALL:
    case GET_BALL_UP: return bringBallHome();
    case GET_BALL_DOWN: return getDownToBall();
    case UP_WITH_BALL: return getUpWithBall();
    case PASS_HAND: return throwOut();
    case JUMP_LEFT:
    case JUMP_RIGHT:
    case JUMP_LEFT_RASO:
    case JUMP_RIGHT_RASO: return dive();
    // These states do nothing by themselves and last until something else changes them. In
    // MOVE_TO_BALL and GOAL_KICK a touch of the ball can still start a catch.
    case MOVE_TO_BALL:
    case SAQUE_PUERTA:
    case GOAL_KICK: return;
  }
}

void GoalKeeper::watchBall() {
  standUp();
  stopAnimation(currentAnimation_);
  face(ball_->position());

  const float distance = distanceTo(ball_->position());
  const Player* carrier = ball_->carrier();
  // A free ball draws him from under 5 units, an opponent with the ball from under 8 and at twice
  // the speed. A free ball 6 units away is left alone, and so is one that a team-mate carries.
  if (!ball_->owner && distance < kLooseBallRange) {
    state = STOLE_BALL;
    stoleSpeed_ = kLooseBallSpeed;
  } else if (ball_->owner && distance < kCarrierRange) {
    stoleSpeed_ = kCarrierSpeed;
    if (carrier && carrier->side() != side()) state = STOLE_BALL;
  }
}

void GoalKeeper::goHome() {
  ball_->setHeld(false);
  originTime_ += clock::frameTime();
  capsule_->setCenter(kBodyCenter);
  stepHome();
  // The time limit matters because he can step over so small a circle: with full momentum of 1, a
  // frame of 1/60 second moves him about 0.067 units, more than the circle's width of 0.06. After
  // 2.4 seconds he rests wherever he is.
  if (distanceTo(initial_Position) > kHomeRadius && originTime_ <= kLongestWayHomeSeconds) return;
  originTime_ = 0;
  state = RESTING;
}

void GoalKeeper::stepHome() {
  SelectWalkOrPlay();
  TurnControlPlayer(initial_Position);
  moveForward(kWalkSpeed * currentAcceleration);
  gainMomentum();
}

// Distance does not end the chase. A catch or a dive does, by changing the state.
void GoalKeeper::chaseBall() {
  capsule_->setCenter(kBodyCenter);
  SelectWalkOrPlay();
  TurnControlPlayer(ball_->position());
  moveForward(stoleSpeed_ * currentAcceleration);
  gainMomentum(kChaseEffort);
}

// Dives

void GoalKeeper::startDive(GoalKeeper_State jump) {
  state = jump;
  playAnimation(diveOf(jump).move);
}

/// He slides for the first part of the dive. The time scale is left alone: nothing slows the game down for a dive, and
/// one that goes on under the pause screen must not lift the pause.
void GoalKeeper::dive() {
  const Dive& jump = diveOf(state);
  capsule_->setAxis(Axis::X);
  if (jump.low) capsule_->setCenter({0, 0, 0});
  // With distanceToJump at 3 he slides 3 units a second until 45% of the move has played, then
  // only the animation goes on.
  if (isDoing(jump.move) && animationState().normalizedTime < kDiveSlideOver) {
    object().moveBy(object().right() * (jump.rightwards * distanceToJump * clock::frameTime()));
  }
  if (despeje) {
    ball_->owner = this;
    ball_->setHeld(true);
    putBallInHands();
  }
  // The bool falls at 90% of the move, in stopFinishedMove, which has already run in this frame.
  // What follows is therefore the landing.
  if (isDoing(jump.move)) return;

  if (despeje) {
    waitToPass();
  } else {
    stopAnimation(currentAnimation_);
    state = STOLE_BALL;
  }
  capsule_->setAxis(Axis::Y);
  despeje = false;
}

// Undoes what a dive did to the capsule, which lies along X and, for a low dive, sits at his feet.
void GoalKeeper::standUp() {
  capsule_->setAxis(Axis::Y);
  capsule_->setCenter(kBodyCenter);
}

void GoalKeeper::_eventHitGround() {
  playSound("keeperLanding");
}

// Contacts and looks

void GoalKeeper::onContactStart(const Contact& contact) {
  const Object& other = contact.other.object();
  if (playerOn(other)) return bumpInto(contact);
  if (!other.hasTag(tags::kBall)) return;

  const bool handling = state == STOLE_BALL || state == UP_WITH_BALL || state == PASS_HAND;
  // The save sounds are for a ball that comes at him faster than 2 units a second, not for one he
  // is already chasing, holding or throwing.
  if (!ball_->isHeld() && !handling && contact.relativeSpeed > kSlowestSave) {
    playSound("keeperCatch");
    SoundEffectManager::instance().goodSaveSound();
  }
  catchBall();
}

// Catches a ball that was already touching him when his state came to allow a catch, since no new
// contact starts then.
void GoalKeeper::onContactStay(const Contact& contact) {
  if (contact.other.object().hasTag(tags::kBall)) catchBall();
}

void GoalKeeper::bumpInto(const Contact& contact) {
  // Takes all his momentum and goes on only if he had some, so a standing keeper is not pushed
  // about by players who run into him.
  if (std::exchange(currentAcceleration, 0) <= 0) return;
  // The contact point is brought to his own height so that only the horizontal distance counts.
  // With a radius of 0.4 and a contact 0.3 away the overlap is 0.1, and he is moved 0.15 along the
  // flattened normal.
  const float overlap = capsule_->radius() - distanceTo(withY(contact.point, position().y));
  object().moveBy(withY(contact.normal, 0) * (overlap + kBumpClearance));
}

void GoalKeeper::playSound(std::string_view sound) {
  audio_->setClip(std::string(sound));
  SoundEffectManager::playIfSoundOn(*audio_);
}

/// His head follows a ball in front of him.
void GoalKeeper::onLateFrame() {
  if (isInFront(ball_->position())) headBone_.lookAt(ball_->position() + kUp);
  Athlete::onLateFrame();
}

}  // namespace dunmarra
