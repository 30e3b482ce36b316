/*
 * Shows the match counts and lets a bar climb to the win rate. `onStart` fixes the last step once,
 * `onFrame` moves one step nearer each frame, and `showProgress` derives the bar and both
 * percentages from the current step, so they agree. The stars panel works apart from this and sets
 * its rate once, in `onCreate`.
 */
#include "frontend/achievements/statistics_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "frontend/dialogs/dialogs.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

/// One a frame.
constexpr int kBarSteps = 200;

/// The first step at or past the win rate.
int stepsFor(int64_t won, int64_t played) {
  // Adding `played - 1` rounds the division up: 2 wins in 3 matches give 402 / 3 = 134 steps,
  // shown as 67%. `played` must be above zero. The clamp holds the bar at full should the wins
  // exceed the matches.
  return static_cast<int>(std::clamp<int64_t>((won * kBarSteps + played - 1) / played, 0, kBarSteps));
}

std::string_view starsFor(int64_t percent) {
  // A bound belongs to the higher grade: 29 gives no star, 30 gives one and 50 gives two.
  if (percent < 30) return "0_star";
  if (percent < 50) return "1_star";
  return percent < 90 ? "2_star" : "3_star";
}

}  // namespace

void PlayerAchievementsMenu::onStart() {
  const int played = GameConstants::totalNumberOfMatchesPlayed();
  // With no match played the wins count as zero and the bar stays at step 0, which also avoids a
  // division by zero.
  const int won = played > 0 ? GameConstants::totalNumberOfMatchesWon() : 0;
  lastStep_ = played > 0 ? stepsFor(won, played) : 0;

  totalMatchesWonLabel->setNumber(won);
  totalMatchesPlayedLabel->setNumber(played);
  challengesLabel->setText(
      fmt::format("{}/{}", GameConstants::getTotalWinsChallenges(), GameConstants::getTotalPlayedChallenges()));
  showProgress();
}

void PlayerAchievementsMenu::onFrame() {
  // Equality is enough to stop, as the step starts at 0 and rises by one, and the last step is
  // never negative.
  if (step_ == lastStep_) return;
  if (ControllerScript::isSoundOn()) progressIncreaseSound->play();
  ++step_;
  showProgress();
}

void PlayerAchievementsMenu::showProgress() {
  progressSlider->setValue(static_cast<float>(step_) / kBarSteps);
  const std::string percent = fmt::format("{}%", step_ * 100 / kBarSteps);
  percentageSliderLabel->setText(percent);
  winRateLabel->setText(percent);
}

void PlayerAchievementsMenu::backButtonClicked() {
  replaceWith(templates::kMainMenu);
}

void PlayerAchievementsMenu::progressBarHelpButton() {
  dialogs::alertKeepingCoinWidget(
      "Progress tracker lets you find out your over all progress. * 1 Star rewarded when your win percentage is 30%. "
      "** 2 Stars are rewarded for 50%.  *** 3 Stars for 100%");
}

void PlayerProgressSubmenuManager::onCreate() {
  const int64_t won = ControllerScript::totalNumberOfMatchesWon();
  const int played = ControllerScript::totalNumberOfMatchesPlayed();
  // Cuts the fraction off, so 2 wins in 3 matches give 66. The product is formed in 64 bits, where
  // it cannot overflow.
  const int64_t percent = played > 0 ? won * 100 / played : 0;
  winPercentageLabel->setText(fmt::format("{}%", percent));
  // More wins than matches can only come of counters that disagree: the stars then stay as they are.
  if (percent <= 100) starsSprite->setSpriteName(starsFor(percent));
}

}  // namespace dunmarra
