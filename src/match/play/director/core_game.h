#pragma once

#include <string_view>

#include "match/play/actors/goal_keeper.h"
#include "match/play/director/director.h"
#include "platform/render/material.h"

namespace dunmarra {

class Area;
class Corner_Script;
class Goal;
class ScorerTimeHUD;

namespace ui {
class Label;
}

/// Runs one match: the score, the kick-offs, the set pieces and the two halves. The triggers on the pitch tell it
/// what became of the ball.
class CoreGame : public Director {
 public:
  enum class Half { First, Second };

  // Minutes of the match
  static constexpr int kHalfTime = 45;
  static constexpr int kFullTime = 90;

  /// What stands at one end of the pitch.
  struct End {
    Handle<Goal> goalTrigger;
    Handle<Corner_Script> cornerTrigger;
    Handle<Area> areaTrigger;
    /// What the attackers run at, well inside one post or the other. Their parent stands in the middle of the goal
    /// line, and all face into the pitch.
    Handle<Object> goalPosition;
    Handle<Object> otherGoalPosition;
    /// The goal-kick spot, facing into the pitch.
    Handle<Object> saquePorteria;
  };

  /// From the whistle until the restart is set up, and in a break. No goal counts then.
  bool isBallDead() const;
  /// While the game waits for the user to take a kick-off, a corner or a throw-in.
  bool awaitsUser() const;
  /// A break: the round-up is on its way and would open over a pause screen, letting the match run on under it; after
  /// the final whistle the result is decided too, and quitting would turn a win into a loss.
  bool isBreak() const { return state == InGameState::BREAK_TIME; }
  /// Of both sides.
  void setAllPlayers(Player::Player_State playerState);
  void showKeepers(bool shown);

  // What the triggers report
  void awardGoal(Side scorer);
  void ballOverGoalLine(Corner_Script& line, Vec3 nearerCorner);
  void ballOverTouchLine();

  // What the players report
  /// The taker has played the ball: everybody is released on the state machine's next run.
  void kickOffTaken();

  // What the HUD and the screens ask for
  /// The next celebration lasts only for what was left of this one.
  void skipCelebration();
  /// Changes ends and prepares the computer's kick-off.
  void SetupGameAfterHalf();
  /// Ends the match on the present score.
  void gamefinished();
  /// Copies the score into `GameStatsScript`.
  void publishScore() const;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  /// The minute of the match, from the clock.
  static inline int gameTime = 0;

  Squad opponents;
  int score_local = 0;
  int score_visiting = 0;
  /// The other side kicks off.
  bool scoredbyvisiting = true;
  /// From a goal until the next kick-off is prepared.
  bool isGoalScored = false;
  Half half = Half::First;
  /// Ends the match before its time. No rule sets it.
  bool gameOver = false;
  /// Set at the end of the opening cut-scene, which hands over to the match camera and the action buttons.
  bool isCutSceneEnd = false;
  /// The user's shots since the last one that was aimed for him.
  int goalAttempts = 0;

  // Set pieces
  Handle<Athlete> lastTouched;
  /// The taker of a corner or a throw-in.
  Handle<Player> candidateToThrowIn;
  /// From the whistle for a throw-in until the throw begins.
  bool sideTrigger = false;
  /// Until the ball leaves the thrower's hands.
  bool ballTransformToHand = false;

  // Set by the scene
  Handle<GoalKeeper> goalKeeperOwn;
  Handle<GoalKeeper> goalKeeperOpponent;
  /// The ends that the two sides defend. They are exchanged at half time.
  End ownEnd;
  End opponentEnd;
  MaterialRef groundTexture;
  /// Enabled at the start; it must set `isCutSceneEnd` in the end.
  Handle<Component> cutScene;
  Handle<Component> cameraScript;
  Handle<ScorerTimeHUD> scorerTime;
  Handle<Object> gameplayHud;
  Handle<Object> goalHud;
  Handle<Object> actionButtons;
  /// Names the restart that the pass button takes. It keeps the last name.
  Handle<ui::Label> passButtonHUDLabel;

 private:
  static constexpr float kCelebrationSeconds = 4 / 0.6F;

  // core_game.cpp: the loop, kick-offs and goals
  void runState();
  void prepareKickOff();
  void enablePlayer_BallAfterGoal();
  void askForRating();
  void placeKickOffPair(const Squad& squad);
  void kickOff();
  void startCelebration();
  void reactToGoal();
  void celebrate();
  void showGoalBanner(bool shown);
  /// Calls every outfield player away from what he is doing, and takes the ball from whoever has it.
  void stopPlay(Player::Player_State playerState);
  void setKeepers(GoalKeeper::GoalKeeper_State keeperState);

  // core_game_setup.cpp
  void wireScene() override;
  void SetGroundTexture();
  void SetTeamUniform();
  void SetInitialPositions();
  void SetKickOffPositions();
  void assignEnds();
  void setupTeamsAfterHalftimeGoalChange();

  // core_game_set_pieces.cpp
  void whistleFor(InGameState restart);
  void decideRestartSide();
  Player& setUpTaker(Player::Player_State takerState);
  /// Names on the pass button what it takes, for as long as the user takes his time.
  bool takerIsReady(Player::Player_State takerState, float computerWaitSeconds, std::string_view caption);
  Vec3 aimStep() const;
  void startCorner();
  void aimCorner();
  void windUpCorner();
  void kickCorner();
  void holdCornerLow();
  void startGoalKick();
  void runUpToGoalKick();
  void kickGoalKick();
  void startThrowIn();
  void aimThrowIn();
  void throwIn();
  void finishRestart();
  void boot(const Athlete& kicker, float liftForce);

  // core_game_halves.cpp
  void watchClock();
  void endFirstHalf();
  void PlayHalfTimeAnimation();
  void displayMatchEndMenu();
  void startBreak(std::string_view notice);
  static void showHudMenu(std::string_view notice);
  void walkPlayers(Player::Player_State walk);

  /// No state runs until this has fallen below 0.
  float timeToChangeState_ = 0;
  /// The seconds of celebration that are left.
  float timeToKickOff_ = kCelebrationSeconds;
  bool rateDialogue_ = true;
  bool playedFinalSound_ = false;

  /// The side that takes the restart.
  Side restartSide_ = Side::User;
  /// Where the ball goes for a corner or a throw-in.
  Vec3 restartPlace_{0};
  /// The keeper of the goal line that the ball has crossed.
  Handle<GoalKeeper> goalKeeper_;
  Vec3 target_throw_in_{0};
  float target_throw_in_z_value_ = 0;
  /// For how long the taker has stood over the ball, wound up or stepped back.
  float restartSeconds_ = 0;
};

}  // namespace dunmarra
