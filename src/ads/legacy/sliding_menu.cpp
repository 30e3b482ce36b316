/*
 * Slides the more-games panel in and out and pauses the game while it is open. The knob, onCreate
 * and the public calls all lead to slide(), which sets the flag, clock, shade and joystick at once
 * and starts the movement. slideEnded() then finishes what has to wait for the panel to arrive.
 */
#include "ads/legacy/sliding_menu.h"

#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "platform/services/links.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

constexpr Vec3 kOpenPlace{28.18F, 0, 0};
constexpr Vec3 kClosedPlace{-334.9F, 0, 0};
constexpr float kSlideSeconds = 0.7F;
constexpr float kArrowTurnSeconds = 1;
constexpr float kButtonGrowSeconds = 0.6F;

}  // namespace

void MoreGamesSlidingMenuManager::onCreate() {
  log::debug("--->>> {}", scene::name());
  // Elsewhere the handle stays empty, and slide() then leaves the joystick out.
  if (scene::name() == scenes::kFootballMatch) joystick_ = scene::findWithTag("MobileJoystick");
  closeSlidingMenu(true);
}

void MoreGamesSlidingMenuManager::knobArrowButtonClicked() {
  if (isMenuOpen_) {
    closeSlidingMenu(true);
  } else {
    openSlidingMenu(true);
  }
}

void MoreGamesSlidingMenuManager::openSlidingMenu(bool animated) {
  // The sheet was switched off when the last slide ended, so it must be on before it moves into
  // view.
  contents->setActive(true);
  slide(true, animated);
}

void MoreGamesSlidingMenuManager::closeSlidingMenu(bool animated) {
  facebookButton->setActive(false);
  rateUsButton->setActive(false);
  slide(false, animated);
}

void MoreGamesSlidingMenuManager::slide(bool open, bool animated) {
  isMenuOpen_ = open;
  clock::setTimeScale(open ? 0 : 1);
  transparentBackgroudImage->setActive(open);
  if (joystick_) joystick_->setActive(!open);

  // Starts from the present angle, so a tap in mid-turn does not make the arrow jump: closing at
  // 90 degrees runs from 90 to 0.
  const auto turnArrow = [this, from = arrowDegrees_, to = open ? 180.0F : 0.0F](float t) {
    arrowDegrees_ = lerp(from, to, t);
    knobArrowSprite->setLocalRotation(fromEuler({0, 0, arrowDegrees_}));
  };
  tween::stop(*knobArrowSprite);
  tween::run(*knobArrowSprite, turnArrow, {.seconds = kArrowTurnSeconds, .ignoreTimeScale = true});
  tween::moveLocalTo(*slidingBackground, open ? kOpenPlace : kClosedPlace,
                     {.seconds = animated ? kSlideSeconds : 0,
                      .ease = tween::Ease::OutBounce,
                      .ignoreTimeScale = true,
                      .onComplete = [this] { slideEnded(); }});
}

void MoreGamesSlidingMenuManager::slideEnded() {
  // Hiding the sheet waits until here, so that it stays visible on its way out.
  contents->setActive(isMenuOpen_);
  if (isMenuOpen_) displayOtherButtons();
}

void MoreGamesSlidingMenuManager::displayOtherButtons() {
  for (const Handle<Object>& button : {facebookButton, rateUsButton}) {
    button->setActive(true);
    // The menu is open and the clock stands at 0, so this too must ignore the time scale.
    tween::scaleFrom(*button, Vec3{0}, {.seconds = kButtonGrowSeconds, .ignoreTimeScale = true});
  }
}

void MoreGamesSlidingMenuManager::rateusButtonClicked() {
  links::open(GameConstants::ratepopubUrl());
}

}  // namespace dunmarra
