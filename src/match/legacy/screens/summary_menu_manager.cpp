/*
 * Shows the summary in two stages: the score is filled in and the card bounces in at once, and the
 * content follows two seconds later. The button then sets the clock running at half time, or opens
 * the end menu for the mode, before the screen closes.
 */
#include "match/legacy/screens/summary_menu_manager.h"

#include "ads/ads.h"
#include "match/play/director/game_stats_script.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/controller_script.h"
#include "state/game_mode_manager.h"
#include "state/names.h"

namespace dunmarra {

void SummaryMenuManager::onStart() {
  constexpr float kContentDelaySeconds = 2;
  updateData();
  tween::scaleFrom(*background, Vec3{0}, {.seconds = 1, .ease = tween::Ease::OutBounce});
  callAfter(kContentDelaySeconds, &SummaryMenuManager::showContent);
  Awakes();
}

void SummaryMenuManager::Awakes() {
  content->setActive(false);
  title->setKey("SUMMARY");
}

void SummaryMenuManager::updateData() {
  score->team1Name->setText(ControllerScript::team1Name);
  score->showScore(GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);
}

void SummaryMenuManager::showContent() {
  content->setActive(true);
  displayRateUsDialog();
}

void SummaryMenuManager::displayRateUsDialog() const {
  const int played = ControllerScript::totalNumberOfMatchesPlayed();
  // Asks after 2, 4 or 6 matches, but not at half time. Zero needs its own test, since 0 % 2 is 0
  // too.
  if (played != 0 && played % 2 == 0 && !isHalfTime) ads::promptRateMenu();
}

void SummaryMenuManager::continueButtonClicked() {
  using enum GameModeManager::GameMode;
  if (isHalfTime) {
    clock::setTimeScale(1);
  } else if (GameModeManager::mode == QUICK_MATCH) {
    scene::instantiate(templates::kMatchEndMenuQuick);
  } else if (GameModeManager::mode == TOURNAMENT) {
    scene::instantiate(templates::kMatchEndMenuTournament);
  }
  // A mode other than these two gets no end menu.
  closeScreen();
}

}  // namespace dunmarra
