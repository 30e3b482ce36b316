#include "match/legacy/screens/summary_menu_manager.h"

#include "ads/ads.h"
#include "match/play/director/game_stats_script.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/controller_script.h"
#include "state/game_mode_manager.h"

namespace dunmarra {

void SummaryMenuManager::onStart() {
  constexpr float kContentDelaySeconds = 2;
  score->team1Name->setText(ControllerScript::team1Name);
  score->showScore(GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);
  tween::scaleFrom(*background, Vec3{0}, {.seconds = 1, .ease = tween::Ease::OutBounce});
  content->setActive(false);
  callAfter(kContentDelaySeconds, &SummaryMenuManager::showContent);
}

void SummaryMenuManager::showContent() {
  content->setActive(true);
  const int played = ControllerScript::totalNumberOfMatchesPlayed();
  if (played != 0 && played % 2 == 0 && !isHalfTime) ads::promptRateMenu();
}

void SummaryMenuManager::continueButtonClicked() {
  using enum GameModeManager::GameMode;
  if (isHalfTime) {
    clock::setTimeScale(1);
  } else if (GameModeManager::mode == QUICK_MATCH) {
    scene::instantiate("SubMenus/MatchEndMenu_Quick");
  } else if (GameModeManager::mode == TOURNAMENT) {
    scene::instantiate("SubMenus/MatchEndMenu_Tournament");
  }
  closeScreen();
}

}  // namespace dunmarra
