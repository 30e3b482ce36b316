#pragma once

#include <string_view>
#include <vector>

#include "match/play/actors/athlete.h"
#include "platform/animation/animation.h"
#include "platform/animation/rig.h"

namespace dunmarra {

class AudioSource;
class Director;
class HudButtonListener;
class Player;

/// The outfield players of one side.
using Squad = std::vector<Handle<Player>>;

/// An outfield player of either side: a state machine that runs once a frame, and whose state the director, the
/// ball, the keepers and his team-mates may all switch. The last to write in a frame wins.
class Player : public Athlete {
 public:
  enum class TypePlayer { DEFENDER, MIDDLER, ATTACKER };

  enum class Player_State {
    PREPARE_TO_KICK_OFF,
    KICK_OFFER,
    RESTING,
    GO_ORIGIN,
    /// Steered by the stick.
    CONTROLLING,
    PASSING,
    SHOOTING,
    /// Keeps to his zone.
    MOVE_AUTOMATIC,
    ONE_STEP_BACK,
    /// The one computer player who presses.
    STOLE_BALL,
    /// A computer player on his way to the goal, with or without the ball.
    OPONENT_ATTACK,
    /// Runs to meet a pass.
    PICK_BALL,
    CHANGE_DIRECTION,
    SAQUE_BANDA,
    SAQUE_CORNER,
    TACKLE,
    WAITING_FOR_PASS,
    CELEBRATION,
    CELEBRATION_WAITING,
    SAD,
    CORNER_KICK,
    VICTORY_RUN,
    THROW_IN,
    WALK_OUT_GROUND,
    WALK_IN_GROUND,
  };

  explicit Player(Side side);

  /// Remembers the old state, to which a player returns who has waited for a pass.
  void SetState(Player_State next);
  /// Keeps him from being selected, pressing or taking a set piece for that long.
  void makeUnselectable(float seconds);
  bool selectable() const { return !temporallyUnselectable_ && object().active(); }
  /// Ends the steering of his last pass's receiver.
  void forgetPass();

  Animation& animation() const { return *animation_; }
  /// Where the ball is while he carries it.
  Vec3 ballNode() const;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onOverlay() override;
  void onContactStart(const Contact& contact) override;
  void onContactStay(const Contact& contact) override;

  Player_State state = Player_State::PREPARE_TO_KICK_OFF;
  Player_State prevState = Player_State::PREPARE_TO_KICK_OFF;
  TypePlayer type = TypePlayer::DEFENDER;
  /// The middle of his zone.
  Vec3 initialPosition{0};
  /// The goal that he attacks. It faces into the pitch.
  Handle<Object> goalPosition;
  Vec3 groundEntryGatePosition{0};
  bool celebCompleted = false;

  // In units a second
  /// In his zone, pressing and walking.
  float Speed = 0;
  /// Under the stick.
  float playerAttackSpeed = 0;
  /// As the computer's attacker.
  float opponentAttackSpeed = 0;

 private:
  const Squad& teamMates() const;
  bool isPlaying(std::string_view clip) const { return animation_->isPlaying(clip); }
  /// One frame of running to `target`, with the gait that his momentum asks for.
  void runTowards(Vec3 target, float speed);
  void SelectWalkOrPlay();
  void matchStride(float groundSpeed);
  void playRestAnimation();
  static std::string_view runningClip();

  // player.cpp: what both sides do alike
  void setUpClips();
  void holdBallForThrowIn();
  void runState();
  void rest();
  void goHome();
  void finishPass();
  void finishShot();
  void stepBack();
  void pickBall();
  void slide();
  void waitForPass();
  void walk();
  void stopBall();
  void touchBall();
  void bump(Player& other);

  // player_user_control.cpp
  void followInput();
  void standStill();
  void chaseLooseBall();
  void followStick();
  void playerPower();
  void startUserShot();
  void assistShot();

  // player_computer_control.cpp
  void keepZone();
  void PlayerComeBack();
  void MoveInsideLimits(float ballDistance);
  void coast();
  void press();
  Vec3 pressingTarget() const;
  bool hasArrivedAt(Vec3 target) const;
  void holdUpCarrier();
  bool ballWithinTackle() const;
  void Case_Oponent_Attack();
  bool SomeoneInFront(const Squad& squad) const;
  bool hasShotOnGoal() const;
  void SetRandomDistanceToShoot();
  void waitToKickOff();
  Routine WaitAndPrint(int seconds);
  void PlayCelebrationAnimation();
  void waitForCelebration();
  void runInTriumph();

  // player_kicks.cpp: a kick starts a clip, and the ball leaves at the clip's event
  void startPass(float unselectableSeconds);
  void startShot(float unselectableSeconds);
  void startTackle();
  void UpdateGameStatsPassValues() const;
  void UpdateGameStatsAttackValues() const;
  void _eventPass();
  void _eventShoot();
  void _eventThrow();
  void _eventTackle();
  void shootAsUser();
  void shootAsComputer();
  void scatterShot();
  void throwAsUser();
  void throwAsComputer();
  Player* chooseReceiver() const;
  void passTo(Player& receiver);
  void activePlayerToMove();
  void kickForward(float speed, float lift);
  void playPassSound() { playSound("passSound"); }
  void playKickSound() { playSound("kickSound"); }
  void playSound(std::string_view sound);
  void restoreCapsule();
  void resetColliders();
  void trailOff();

  Handle<Director> director_;
  Handle<HudButtonListener> hud_;
  Handle<Animation> animation_;
  Handle<AudioSource> audio_;
  Bone rightHandBone_;
  Bone headBone_;
  float originalCapsuleHeight_ = 0;

  bool temporallyUnselectable_ = false;
  float timeToBeSelectable_ = 1;
  float timeToFinishWaitForPass_ = 1.5F;
  int bumps_ = 0;

  /// The receiver of his last pass, for as long as he steers him to the ball.
  Handle<Player> activePlayer_;
  float timeSpan_ = 0;

  float playerRunningSpeed_ = 0;
  /// The length of the shot bar.
  int barPosition_ = 0;

  float stoleTime_ = 0;
  float timeToWaitStole_ = 0;
  float timeToPass_ = 1;
  float randomDistanceToShoot_ = 0;
  bool kickOffWaitStarted_ = false;
  bool isWaitFor3SecondsComplete_ = false;
  std::string_view winAnimation_;
};

/// The member nearest to `point` of those that `accept` is true for; of equals, the first. May be null.
template <class Accept>
Player* nearest(const Squad& squad, Vec3 point, Accept accept) {
  Player* best = nullptr;
  float bestDistance = 0;
  for (const Handle<Player>& player : squad) {
    if (!accept(*player)) continue;
    const float distance = player->distanceTo(point);
    if (best && distance >= bestDistance) continue;
    best = player.get();
    bestDistance = distance;
  }
  return best;
}

inline Player* nearestSelectable(const Squad& squad, Vec3 point) {
  return nearest(squad, point, [](const Player& player) { return player.selectable(); });
}

/// The player on that object, if it is one.
Player* playerOn(const Object& object);

}  // namespace dunmarra
