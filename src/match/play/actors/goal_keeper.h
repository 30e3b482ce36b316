#pragma once

#include <string_view>

#include "match/play/actors/player.h"
#include "platform/animation/animator.h"

namespace dunmarra {

/// The states of a keeper's animator, each started by the bool parameter of the same name.
namespace keeper_move {

inline constexpr std::string_view kWalk = "walk";
inline constexpr std::string_view kCatch = "action";
inline constexpr std::string_view kThrow = "throw";
inline constexpr std::string_view kKick = "shoot";

}  // namespace keeper_move

/// Either side's keeper. He comes out for a near ball, catches it, walks home and throws it to a team-mate.
/// `GoalKeeperJumper` starts his dives, and the director takes his goal kicks for him.
class GoalKeeper : public Athlete {
 public:
  enum class GoalKeeper_State {
    RESTING,
    GO_ORIGIN_GOALKEEPER,
    /// Comes out for the ball.
    STOLE_BALL,
    MOVE_TO_BALL,
    GET_BALL,
    GET_BALL_DOWN,
    GET_BALL_UP,
    UP_WITH_BALL,
    PASS_HAND,
    SAQUE_PUERTA,
    JUMP_LEFT,
    JUMP_RIGHT,
    /// Along the ground.
    JUMP_LEFT_RASO,
    JUMP_RIGHT_RASO,
    GOAL_KICK,
  };

  explicit GoalKeeper(Side side);

  /// `jump` is one of the four JUMP states.
  void startDive(GoalKeeper_State jump);
  /// Takes him to the other goal.
  void changeEnds();

  void playAnimation(std::string_view move);
  void stopAnimation(std::string_view move);
  /// `blend` chooses among the move's variants.
  void startNewAnimation(std::string_view move, float blend);
  /// Whether the move has been asked for and is not yet over.
  bool isDoing(std::string_view move) const { return animator_->getBool(move); }
  AnimatorState animationState() const { return animator_->state(); }

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;
  void onContactStart(const Contact& contact) override;
  void onContactStay(const Contact& contact) override;

  /// From the start of a throw until an outfield player first touches the ball.
  static inline bool keeperThrow = false;

  GoalKeeper_State state = GoalKeeper_State::RESTING;
  Vec3 initial_Position{0};
  /// The speed of his next dive, in units a second.
  float distanceToJump = 0;
  /// Makes a dive end with the ball in his hands.
  bool despeje = false;

  /// From the catch until the throw lets go. The ball's body is no guide: a catch makes it kinematic only in his next
  /// frame, and the other keeper, walking home, makes it dynamic in each of his.
  bool hasBallInHands() const;

 private:
  // goal_keeper.cpp: guarding the goal
  void setKeeperPositions();
  void stopFinishedMove();
  void runState();
  void watchBall();
  void goHome();
  void chaseBall();
  void dive();
  void standUp();
  void stepHome();
  void SelectWalkOrPlay();
  void bumpInto(const Contact& contact);
  void playSound(std::string_view sound);
  void _eventHitGround();

  // goal_keeper_hands.cpp: from the catch to the throw
  void catchBall();
  void putBallInHands();
  void bringBallHome();
  void getDownToBall();
  void getUpWithBall();
  void waitToPass();
  void throwOut();
  Vec3 SetPlayerToPassWithHand();
  Player* SearchPlayerNearBall(const Squad& squad) const;

  /// In this throw.
  bool thrown_ = false;
  Handle<Animator> animator_;
  Handle<AudioSource> audio_;
  Bone handBone_;
  Bone headBone_;
  std::string_view currentAnimation_;
  float originTime_ = 0;
  float stoleSpeed_;
  float timeToSacar_ = 1;
};

}  // namespace dunmarra
