/*
 * Drives small widgets from their component callbacks: start callbacks set the first look, frame
 * callbacks move it on, and each behaviour works without the others.
 */
#include "frontend/widgets/menu_widgets.h"

#include "frontend/menu_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/tween.h"
#include "platform/ui/label.h"
#include "state/game_constants.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {

void NGUICountingLabelScript::onStart() {
  show();
}

void NGUICountingLabelScript::onFrame() {
  if (index_ < endingValue) {
    ++index_;
    show();
  }
  // With an endingValue of 3 the label reads 0 at the start, then 1, 2 and 3, and the frame that
  // shows 3 also goes on to the ending; with 0 the first frame does so at once.
  if (index_ < endingValue) return;
  setEnabled(false);
  if (!endingAnimation) return;
  // A match that was quit stays paused under its end screens.
  tween::scaleFrom(object(), Vec3{2}, {.seconds = 1, .ease = tween::Ease::OutBounce, .ignoreTimeScale = true});
}

void NGUICountingLabelScript::show() {
  object().get<ui::Label>()->setNumber(index_);
}

void Scroll::onFrame() {
  _mat->textureOffset = {scroll, 0};
  scroll -= clock::frameTime() * speed;
}

void CircularProgressBar::onStart() {
  child->color = rgb(0x00FF00);
}

void CircularProgressBar::onFrame() {
  child->setFillAmount(parent->fillAmount());
}

void PlayEventButtonSound::onEnable() {
  SoundEffectManager::instance().playEventSound();
}

void UpgradeButtonScript::onStart() {
  if (GameConstants::winner == GameConstants::Winner::PLAYER) object().setActive(false);
}

void UpgradeButtonScript::openSkillMenu() {
  MenuManager::loadOn(MenuState::PLAYER_CUSTOM_MENU);
}

}  // namespace dunmarra
