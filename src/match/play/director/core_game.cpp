/*
 * Drives the match as a state machine: once a wait has run out, each frame calls the one handler
 * that belongs to `state`, and handlers or outside reports move `state` on. A goal passes through
 * `awardGoal`, a short delay, `PRE_GOAL`, `GOAL` and `PREPARE_TO_KICK_OFF`; the taker's report
 * then leads through `KICK_OFF` back to `PLAYING`. `scoredbyvisiting` links the two ends of that
 * path: it records who scored, and so who celebrates and who kicks off next. Some handlers repeat
 * on every frame, so what they do must bear repeating.
 */
#include "match/play/director/core_game.h"

#include "ads/ads.h"
#include "art/stadium/stadium.h"
#include "frontend/widgets/readouts.h"
#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "match/ui/hud/goal_hud.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using enum Director::InGameState;
using PlayerState = Player::Player_State;
using KeeperState = GoalKeeper::GoalKeeper_State;

/// Lets the ball hit the net before anybody reacts.
constexpr float kReactionSeconds = 0.4F;

// A kick-off is played along the halfway line, away from the camera.
constexpr float kBallFromCenter = 1.8F;
constexpr float kTakerFromBall = 0.5F;
constexpr float kUserKickOffLength = 4;
constexpr float kComputerKickOffLength = 5;

}  // namespace

void CoreGame::onFrame() {
  // The enabled camera itself marks the hand-over as done, so this is not repeated on the frames
  // that follow.
  if (isCutSceneEnd && !cameraScript->enabled()) {
    cameraScript->setEnabled(true);
    actionButtons->setActive(true);
  }
  Director::onFrame();

  // The time goes on falling below 0, so the handler runs on every frame until a new wait is set.
  // A wait of 0 is over on the next frame that takes any time.
  timeToChangeState_ -= clock::frameTime();
  if (timeToChangeState_ < 0) runState();
}

void CoreGame::runState() {
  switch (state) {
    case PLAYING: return watchClock();
    case PREPARE_TO_KICK_OFF: return prepareKickOff();
    case KICK_OFF: return kickOff();
    case PRE_GOAL: return reactToGoal();
    case GOAL: return celebrate();

    case CORNER: return startCorner();
    case CORNER_CHASING: return aimCorner();
    case CORNER_DOING: return windUpCorner();
    case CORNER_DOING_2: return kickCorner();
    case GOAL_KICK: return startGoalKick();
    case GOAL_KICK_RUNNING: return runUpToGoalKick();
    case GOAL_KICK_KICKING: return kickGoalKick();
    case THROW_IN: return startThrowIn();
    case THROW_IN_CHASING: return aimThrowIn();
    case THROW_IN_DOING: return throwIn();
    case CORNER_DONE:
    case THROW_IN_DONE: return finishRestart();

    case BREAK_TIME: return walkPlayers(PlayerState::WALK_OUT_GROUND);
    case START_TIME: return walkPlayers(PlayerState::WALK_IN_GROUND);
    case CAMERA_SHOW:
    case TRAINING:
    case TRAINING_FINISH:
    case GAME_OVER: return;
  }
}

bool CoreGame::isBallDead() const {
  // Later phases of a restart, such as `CORNER_CHASING`, are not listed, so the ball no longer
  // counts as dead by then.
  return state == CORNER || state == GOAL_KICK || state == THROW_IN || state == BREAK_TIME;
}

bool CoreGame::awaitsUser() const {
  // The side that conceded kicks off, so a goal by the computer's side makes the user the taker.
  if (state == PREPARE_TO_KICK_OFF) return scoredbyvisiting;
  return (state == CORNER_CHASING || state == THROW_IN_CHASING) && restartSide_ == Side::User;
}

// Orders to everybody

void CoreGame::setAllPlayers(PlayerState playerState) {
  for (const Squad* squad : {&players, &opponents}) {
    for (const Handle<Player>& player : *squad) player->SetState(playerState);
  }
}

void CoreGame::stopPlay(PlayerState playerState) {
  setAllPlayers(playerState);
  ball->owner = nullptr;
}

void CoreGame::setKeepers(KeeperState keeperState) {
  goalKeeperOwn->state = goalKeeperOpponent->state = keeperState;
}

void CoreGame::showKeepers(bool shown) {
  goalKeeperOwn->object().setActive(shown);
  goalKeeperOpponent->object().setActive(shown);
}

// Kick-offs

/// Runs every frame until the taker plays the ball.
void CoreGame::prepareKickOff() {
  enablePlayer_BallAfterGoal();
  askForRating();
  SoundEffectManager::instance().stopGoalSound();

  for (GoalKeeper* keeper : {goalKeeperOwn.get(), goalKeeperOpponent.get()}) keeper->placeAt(keeper->initial_Position);
  setKeepers(KeeperState::RESTING);
  // Has to come before `placeKickOffPair`, which makes one of these players the taker. The other
  // way round he would be put back to `RESTING` and could not kick off.
  setAllPlayers(PlayerState::RESTING);
  ball->setHeld(false);
  ball->placeAt(center->position() + kRight * kBallFromCenter);
  placeKickOffPair(scoredbyvisiting ? players : opponents);
}

void CoreGame::enablePlayer_BallAfterGoal() {
  for (const Squad* squad : {&players, &opponents}) {
    // Lets the next goal start with a freshly drawn celebration; while the flag is set, a player
    // goes straight to the last clip in the list.
    for (const Handle<Player>& player : *squad) player->celebCompleted = false;
  }
  // `playerPower` may have left the ball untouchable when the goal fell.
  ball->setTouchable(true);
  isGoalScored = false;
  showKeepers(true);
  if (GameModeManager::mode != GameModeManager::GameMode::TRAINING) showGoalBanner(false);
}

/// Once in a match, while the user's first goal is fresh.
void CoreGame::askForRating() {
  if (score_local != 1 || ControllerScript::hasUserRatedApp() || !rateDialogue_) return;
  // Cleared before the prompt, since this is called on every frame of the wait and the score may
  // stay at 1 for long.
  rateDialogue_ = false;
  ads::promptRateMenu();
}

/// A squad's first two take its kick-offs.
void CoreGame::placeKickOffPair(const Squad& squad) {
  // Needs a squad of at least two. The user's second player passes to his first, the computer's
  // first to his second. Measured from the centre along `kRight`, the ball lies at 1.8 and the
  // passer stands at 2.3; the other waits at -1.7 for the user's side and at -2.7 for the
  // computer's.
  const bool user = squad.front()->isUser();
  Player& passer = *squad[user ? 1 : 0];
  Player& passed = *squad[user ? 0 : 1];

  passer.placeAt(ball->position() + kRight * kTakerFromBall);
  passer.face(ball->position());
  passed.placeAt(passer.position() - kRight * (user ? kUserKickOffLength : kComputerKickOffLength));
  passed.face(ball->position());
  passer.SetState(PlayerState::KICK_OFFER);
  // Without the ball to his name, the taker's `_eventPass` would return before kicking.
  ball->owner = passer;
}

void CoreGame::kickOffTaken() {
  // Has to follow the taker's `startPass` directly. If the state stayed as it was, the next
  // `prepareKickOff` would make him `KICK_OFFER` again in the middle of his pass.
  state = KICK_OFF;
}

void CoreGame::kickOff() {
  for (const Squad* squad : {&players, &opponents}) {
    for (const Handle<Player>& player : *squad) {
      // The taker is still in his pass and has to finish it; the others are set free.
      if (player->state != PlayerState::PASSING) player->SetState(PlayerState::MOVE_AUTOMATIC);
    }
  }
  setKeepers(KeeperState::RESTING);
  state = PLAYING;
}

// Goals

void CoreGame::awardGoal(Side scorer) {
  ball->owner = nullptr;
  // A goal whose celebration is already running (one that was skipped too soon) is not counted again.
  if (state != GOAL) {
    scoredbyvisiting = scorer == Side::Computer;
    ++(scoredbyvisiting ? score_visiting : score_local);
    SoundEffectManager::instance().playGoalSound();
    art::cheer();
  }
  // Drops any wait that is still running, which would otherwise hold back the celebration.
  timeToChangeState_ = 0;
  isGoalScored = true;

  GoalHud::totalGoals = std::to_string(scoredbyvisiting ? score_visiting : score_local);
  GoalHud::flag = scoredbyvisiting ? ControllerScript::teamCode(ControllerScript::team2) : std::string(ownCrest());
  // For the computer's side the team code serves as the name too, so `flag` has to be set first.
  GoalHud::teamName = scoredbyvisiting ? GoalHud::flag : GameConstants::getClubName();
  showGoalBanner(true);
  // Until this fires, `state` stays as it was and its handler goes on running.
  callAfter(kReactionSeconds, &CoreGame::startCelebration);
}

void CoreGame::showGoalBanner(bool shown) {
  goalHud->setActive(shown);
  gameplayHud->setActive(!shown);
}

void CoreGame::startCelebration() {
  state = PRE_GOAL;
}

void CoreGame::reactToGoal() {
  for (const Squad* squad : {&players, &opponents}) {
    for (const Handle<Player>& player : *squad) {
      player->animation().play(clip::kStand);
      // If the computer's side has scored, `scoredbyvisiting` is true and the test holds for
      // players who are not the user's; if the user has scored, it holds for his.
      const bool scorers = player->isUser() != scoredbyvisiting;
      // `awardGoal` has already cleared the owner, so the scorer is found through `lastBallOwner`.
      // If that is an opponent, nobody makes the victory run.
      const bool scorer = scorers && player->isUser() && ball->lastBallOwner == player.get();
      player->SetState(!scorers ? PlayerState::SAD : scorer ? PlayerState::VICTORY_RUN : PlayerState::CELEBRATION);
    }
  }
  // Moving on at once gives these orders a single time; repeated, they would keep throwing
  // everybody back to the start of his reaction.
  state = GOAL;
}

void CoreGame::celebrate() {
  setKeepers(KeeperState::GO_ORIGIN_GOALKEEPER);
  timeToKickOff_ -= clock::frameTime();
  if (timeToKickOff_ >= 0) return;
  // Refilled to 4 / 0.6, about 6.7 seconds, or the next celebration would end on its first frame.
  timeToKickOff_ = kCelebrationSeconds;
  SetInitialPositions();
  skipCelebration();
}

void CoreGame::skipCelebration() {
  SetKickOffPositions();
  state = PREPARE_TO_KICK_OFF;
}

}  // namespace dunmarra
