#pragma once

#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/ui/pictures.h"
#include "state/names.h"
#include "state/stored.h"

// Each answers to the button on its own object.
namespace dunmarra {

/// Stops and starts the game, with no pause screen.
class PauseResumeHUD : public Component {
 public:
  explicit PauseResumeHUD(ui::Sprite& sprite) : sprite_(sprite) {}

  void onTap() override {
    bPaused_ = !bPaused_;
    clock::setTimeScale(bPaused_ ? 0 : 1);
    sprite_->setSpriteName(bPaused_ ? "play" : "pause");
  }

 private:
  Handle<ui::Sprite> sprite_;
  bool bPaused_ = false;
};

class HomeButtonHUD : public Component {
 public:
  void onTap() override {
    clock::setTimeScale(1);
    callAfter(1, &HomeButtonHUD::leave);
  }

 private:
  void leave() { scene::load(scenes::kMainMenu); }
};

class PlayMatchHUD : public Component {
 public:
  void onTap() override {
    stored::kKindOfCompetition.set("Friendly");
    callAfter(0.1F, &PlayMatchHUD::leave);
  }

 private:
  void leave() { scene::load(scenes::kFootballMatch); }
};

/// Two more parts of the HUD: a picture of a stick that goes at the first tap, and a passing replay button.
class HudExtras : public Component {
 public:
  void joystickDummyButtonClicked() { joystickDummyButton->setActive(false); }

  void showReplayButton() {
    constexpr float kShownSeconds = 7;
    everyplayReplayButton->setActive(true);
    callAfter(kShownSeconds, &HudExtras::hideReplayButton);
  }

  void hideReplayButton() { everyplayReplayButton->setActive(false); }

  Handle<Object> joystickDummyButton;
  Handle<Object> everyplayReplayButton;
};

}  // namespace dunmarra
