/*
 * Turns the match clock into the two breaks of a match. When the minute reaches half time or full
 * time, play stops, a notice goes up and a delayed call opens the summary screen. The score lives
 * in score_local and score_visiting, and is copied to GameStatsScript before that screen is
 * created. After half time SetupGameAfterHalf changes ends and prepares the kick-off; at full time
 * the result is stored and a win is counted.
 */
#include "frontend/achievements/achievement_manager.h"
#include "match/play/actors/ball.h"
#include "match/play/director/core_game.h"
#include "match/play/director/game_stats_script.h"
#include "match/play/tags.h"
#include "match/ui/hud/hud_button_listener.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"
#include "state/result_due.h"
#include "state/sound_effect_manager.h"
#include "state/stored.h"

namespace dunmarra {
namespace {

/// The minute after which the final music plays.
constexpr int kClosingStages = 80;

constexpr float kNoticeSeconds = 1;
constexpr float kSummaryDelaySeconds = 2;
constexpr std::string_view kSummaryScreen = templates::kSummaryMenu;

/// With more achievements than this, wins raise the player's level.
constexpr int kAchievementsBeforeLevels = 9;
constexpr int kWinsPerLevel = 5;

// Wins count towards a level only once more than nine achievements are unlocked; before that the
// counter stands still. From 5 it falls to 4, 3, 2 and 1, and the fifth win brings it to 0, which
// raises the level by one and starts again at 5.
void countWin() {
  ControllerScript::recordAMatchWon();
  if (AchievementManager::getTotalNumberOfAchievementsUnlocked() <= kAchievementsBeforeLevels) return;
  if (--GameConstants::matchesNeedToUpgradeLevel > 0) return;
  GameConstants::matchesNeedToUpgradeLevel = kWinsPerLevel;
  AchievementManager::SavePlayerLevel(AchievementManager::getPlayerLevel() + 1);
}

void recordResult(int ownGoals, int otherGoals) {
  GameConstants::message = ownGoals == otherGoals ? GameConstants::msg::draw : GameConstants::msg::notdraw;
  if (ownGoals > otherGoals) {
    GameConstants::winner = GameConstants::Winner::PLAYER;
    log::debug("player won");
    countWin();
  } else if (ownGoals < otherGoals) {
    GameConstants::winner = GameConstants::Winner::AI;
    log::debug("ai won");
    // Only a defeat resets the streak here; a draw leaves it as it is.
    stored::kWinningStreak.set(0);
  } else {
    GameConstants::winner = GameConstants::Winner::DRAW;
    log::debug("match draw");
  }
}

}  // namespace

void CoreGame::watchClock() {
  // The clock is set in whole minutes, so the music starts at 81. The flag keeps it from starting
  // again on later calls.
  if (gameTime > kClosingStages && !playedFinalSound_ && ControllerScript::isSoundOn()) {
    playedFinalSound_ = true;
    SoundEffectManager::instance().playFinalTimeSound();
  }
  if (half == Half::First && gameTime >= kHalfTime) {
    endFirstHalf();
  } else if (gameTime >= kFullTime) {
    gamefinished();
  }
}

void CoreGame::endFirstHalf() {
  // Changed at once, so that watchClock does not end the half twice and the later set-up takes the
  // markers of the second half.
  half = Half::Second;
  SoundEffectManager::instance().playWhislteSound();
  startBreak("Half Time");
  GameConstants::isHalfTimeAnimationRunning = true;
  callAfter(kSummaryDelaySeconds, &CoreGame::PlayHalfTimeAnimation);
}

void CoreGame::PlayHalfTimeAnimation() {
  publishScore();
  // Clearing the flag as it is read lets the summary open once per half time, while the score is
  // published either way.
  if (!std::exchange(GameConstants::isHalfTimeAnimationRunning, false)) return;
  showKeepers(false);
  scene::instantiate(kSummaryScreen);
}

void CoreGame::SetupGameAfterHalf() {
  showKeepers(true);
  scoredbyvisiting = false;
  setupTeamsAfterHalftimeGoalChange();
  state = InGameState::PREPARE_TO_KICK_OFF;
}

void CoreGame::gamefinished() {
  // Lives until the method returns, so it spans the last score and whatever recordResult stores.
  const Transaction result;
  stored::kLastScoreOwn.set(score_local);
  stored::kLastScoreOther.set(score_visiting);
  SoundEffectManager::instance().stopFinalTimeSound();
  startBreak("Time End");
  showKeepers(false);
  recordResult(score_local, score_visiting);
  result_due::keep();
  publishScore();
  callAfter(kSummaryDelaySeconds, &CoreGame::displayMatchEndMenu);
}

void CoreGame::displayMatchEndMenu() {
  if (Object* hud = scene::findWithTag(tags::kHud)) hud->destroy();
  scene::instantiate(kSummaryScreen);
}

void CoreGame::startBreak(std::string_view notice) {
  // A goal in the last moment counts, but there is no time to celebrate it.
  cancelCalls(&CoreGame::startCelebration);
  isGoalScored = false;
  showGoalBanner(false);

  stopPlay(Player::Player_State::WALK_OUT_GROUND);
  state = InGameState::BREAK_TIME;
  showHudMenu(notice);
}

void CoreGame::showHudMenu(std::string_view notice) {
  if (auto* hud = scene::find<HudButtonListener>()) hud->showNotificationLabelForText(notice, kNoticeSeconds);
}

void CoreGame::walkPlayers(Player::Player_State walk) {
  stopPlay(walk);
  ball->placeAt(center->position());
}

void CoreGame::publishScore() const {
  GameStatsScript::ownTeamGoals = score_local;
  GameStatsScript::otherTeamGoals = score_visiting;
}

}  // namespace dunmarra
