/*
 * Runs two rating dialogs that stop the clock while they are open. The star dialog also hides the
 * HUD and swaps the sound when it opens over a match, and its onDisable undoes all of this.
 */
#include "ads/legacy/old_rate_dialogs.h"

#include "ads/rating/rate_dialog.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/controller_script.h"
#include "state/names.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {

void RateUsMenuListener::onStart() {
  clock::setTimeScale(0);
  if (scene::name() != scenes::kFootballMatch) return;
  hud_ = scene::findWithTag("HUD");
  if (hud_) hud_->setActive(false);
  sound_ = SoundEffectManager::instance();
  sound_->stopMatchBackgroundSound();
  sound_->playMenuBackgroundSound();
}

void RateUsMenuListener::rate(Object& star) {
  constexpr float kThankYouSeconds = 2;
  const int number = starIndex(star);
  log::debug("number is{}", number);
  // The index counts from 0: a tap on number 2 turns stars 0, 1 and 2 white and the rest black.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->color = i <= number ? kWhite : kBlack;
  if (!isGoodRating(number)) {
    closeScreen();
    return;
  }
  btn->setActive(false);
  // The clock stands at 0 here, so the tween must ignore the time scale or it would never finish
  // and the dialog would stay open.
  tween::scaleFrom(*sheet, {2, 2, 0}, {.seconds = kThankYouSeconds, .ignoreTimeScale = true, .onComplete = [this] {
                                         RateNowButtonClicked();
                                       }});
}

void RateUsMenuListener::RateNowButtonClicked() {
  ControllerScript::userHasRatedApp();
  closeScreen();
}

void RateUsMenuListener::onDisable() {
  clock::setTimeScale(1);
  // Empty unless onStart found a match, so elsewhere only the clock is restored.
  if (!sound_) return;
  sound_->stopMenuBackgroundSound();
  sound_->playMatchBackgroundSound();
  log::debug(" resume button clicked : {}", clock::timeScale());
  if (hud_) hud_->setActive(true);
}

void IOSRateMenuSupportManager::okButtonCLicked() {
  clock::setTimeScale(1);
  closeScreen();
}

}  // namespace dunmarra
