/*
 * The goal banner's behaviour while its object is active: enabling it copies the static texts into
 * the labels, shows the ad banner and drops the confetti, and disabling it hides the ad again.
 */
#include "match/ui/hud/goal_hud.h"

#include "ads/ads.h"
#include "platform/scene/scene.h"
#include "state/names.h"

namespace dunmarra {
namespace {

// The dial goes from 0 to 1 in about 0.67 seconds.
constexpr float kDialTurnsPerSecond = 1.5F;

}  // namespace

void GoalHud::onEnable() {
  countryNameLabel->setText(teamName);
  totalGoalsLabel->setText(totalGoals);
  countryFlag->setSpriteName(flag);
  ads::showBanner();
  // The banner's entrance brings the shower with it.
  goalEffect();
}

void GoalHud::onFrame() {
  ball->setFillAmount(ball->fillAmount() + kDialTurnsPerSecond * clock::frameTime());
}

void GoalHud::onDisable() {
  // Emptied here, so that the next showing fills it from the start.
  ball->setFillAmount(0);
  ads::hideBanner();
}

void GoalHud::goalEffect() {
  scene::instantiate(templates::kRainEffect, &object());
}

}  // namespace dunmarra
