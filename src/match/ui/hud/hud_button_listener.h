#pragma once

#include <string_view>

#include <sigc++/signal.h>

#include "match/play/director/core_game.h"
#include "platform/ui/controls.h"

namespace dunmarra {

/// Turns the HUD's buttons into the ball's input flags, and runs the sprint and power gauges. Each gauge is a
/// cool-down from 100 to 0, and its button works only at 0.
class HudButtonListener : public Component {
 public:
  void passButtonPressed();
  void passButtonReleased();
  void kickButtonPressed();
  void kickButtonReleased();
  void sprintButtonPressed();
  void sprintButtonReleased();
  void powerButtonPressed();
  void cameraButtonClicked();
  void pauseButtonClicked();
  void skipCelebrationState();

  /// When the ball is lost. The kick button stays as the run left it.
  void endPowerRun();
  /// Pops the English text up for a moment.
  void showNotificationLabelForText(std::string_view text, float seconds);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  float sprintCounter = 100;
  float powerCounter = 60;
  bool isSprintButtonPressed = false;
  /// Until the power shot is taken or the ball is lost.
  bool isPowerButtonPressed = false;

  // For the training
  sigc::signal<void()> passReleased;
  /// Only when some of the gauge has been used.
  sigc::signal<void()> sprintReleased;
  sigc::signal<void()> nearViewChosen;

  // Set by the layout. The training has no flags, power gauge or notices.
  Handle<ui::Sprite> team1flag;
  Handle<ui::Sprite> team2flag;
  Handle<ui::Sprite> sprintBar;
  Handle<ui::Slider> powerSlider;
  Handle<Object> powerButton;
  Handle<ui::Label> cameraStateLabel;
  Handle<ui::Label> notificationLabel;

 private:
  void showViewNumber();
  void runSprintGauge();
  void runPowerGauge();
  void hideNotificationLabel();

  Handle<Ball> sphere_;
  /// Empty in training.
  Handle<CoreGame> coreGame_;
};

}  // namespace dunmarra
