#pragma once

#include "platform/scene/component.h"

namespace dunmarra {

/// A more-games panel that slides in from the left edge at a tap on its knob. The game is paused while it is open.
class MoreGamesSlidingMenuManager : public Component {
 public:
  void knobArrowButtonClicked();
  void rateusButtonClicked();
  /// The page behind this button was never made.
  void facebookButtonClicked() {}

  void openSlidingMenu(bool animated);
  void closeSlidingMenu(bool animated);

  Handle<Object> knobArrowSprite;
  Handle<Object> slidingBackground;
  /// All of it but the knob; switched off while it is off the screen.
  Handle<Object> contents;
  Handle<Object> transparentBackgroudImage;
  Handle<Object> facebookButton;
  Handle<Object> rateUsButton;

  void onCreate() override;

 private:
  void slide(bool open, bool animated);
  void slideEnded();
  void displayOtherButtons();

  Handle<Object> joystick_;
  bool isMenuOpen_ = false;
  float arrowDegrees_ = 0;
};

}  // namespace dunmarra
