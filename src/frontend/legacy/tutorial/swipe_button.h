/*
 * Watches the height of a finger during a touch and calls the swipe handler once it has risen far
 * enough. Such a touch no longer counts as a tap.
 */
#pragma once

#include "platform/ui/controls.h"

namespace dunmarra {

/// A button that tells an upward swipe from a tap.
class SwipeButton : public ui::Button {
 public:
  SwipeButton(ui::ButtonOptions options, ui::Handler swipe)
      : ui::Button(std::move(options)), swipe_(std::move(swipe)) {}

  void onFingerDown(Vec2 pixel) override {
    startY_ = heightOf(pixel);
    swiped_ = false;
    ui::Button::onFingerDown(pixel);
  }

  void onFingerMove(Vec2 pixel) override {
    // A finger that went down at height 10 fires at 58. After that swiped_ blocks further calls
    // until the next touch.
    if (swiped_ || startY_ - heightOf(pixel) < kSwipeLength) return;
    swiped_ = true;
    swipe_.call(object());
  }

  // The base class still hears of the release, only not as a tap.
  void onFingerUp(bool tapped) override { ui::Button::onFingerUp(tapped && !swiped_); }

 private:
  /// In reference pixels.
  static constexpr float kSwipeLength = 48;

  float heightOf(Vec2 pixel) const { return object().get<ui::Widget>()->toLocal(pixel).y; }

  ui::Handler swipe_;
  float startY_ = 0;
  bool swiped_ = false;
};

}  // namespace dunmarra
