#include "match/ui/hud/goal_hud.h"

#include "ads/ads.h"
#include "match/play/director/core_game.h"
#include "platform/scene/scene.h"

namespace dunmarra {
namespace {

constexpr float kDialTurnsPerSecond = 1.5F;

}  // namespace

void GoalHud::onEnable() {
  countryNameLabel->setText(teamName);
  totalGoalsLabel->setText(totalGoals);
  countryFlag->setSpriteName(flag);
  ads::showBanner();
  // The crest does not tell: both teams may play under the same one.
  if (const CoreGame* game = scene::find<CoreGame>(); game && !game->scoredbyvisiting) goalEffect();
}

void GoalHud::onFrame() {
  ball->setFillAmount(ball->fillAmount() + kDialTurnsPerSecond * clock::frameTime());
}

void GoalHud::onDisable() {
  ball->setFillAmount(0);
  ads::hideBanner();
}

void GoalHud::goalEffect() {
  scene::instantiate("Effects/Rain Effect", &object());
}

}  // namespace dunmarra
