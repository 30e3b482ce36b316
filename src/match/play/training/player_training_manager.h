#pragma once

#include <string_view>

#include "match/play/actors/ball.h"
#include "platform/ui/label.h"

namespace dunmarra {

/// Guides the user through the training, one step at a time: collect the ball, pass, shoot, sprint. Whoever loses the
/// ball is sent to collect it, and then goes on with the first step that is not yet done.
class PlayerTrainingManager : public Component {
 public:
  enum class TutorialState {
    NO_OWNER,
    OWNER,
    PASS,
    PASS_PERFORMED,
    SHOOT,
    SHOOT_PERFORMED,
    SPRINT,
    CAMERA,
    CAMERA_CHANGED,
    POWER_SHOOT,
    POWERSHOOT_PERFORMED,
    REPLAYS,
    FINISHED,
  };

  /// What the screen has for the step of one button.
  struct Lesson {
    Handle<Object> button;
    /// On the button, until the step is done.
    Handle<Object> pointer;
    /// Pops up in the list once it is done.
    Handle<Object> tick;
  };

  /// Completes the level with one star, whatever has been done.
  void exitButtonClicked();
  /// Ends the guidance, and leaves the user on the pitch.
  void finishTrainingMode() { object().destroy(); }

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  /// The one tutorial of the scene. A second removes itself.
  static inline Handle<PlayerTrainingManager> tInstance;

  /// Kept from one visit to the next, until the first step of the new one.
  static inline TutorialState state = TutorialState::NO_OWNER;

  // Set by the scene
  Handle<ui::Label> message;
  Lesson pass;
  Lesson shoot;
  Lesson sprint;
  Handle<Object> cameraButton;
  Handle<Object> exitButton;
  Handle<Object> stickPointer;
  /// At the controlled player's feet: one to the ball, and one to the goal.
  Handle<Object> arrow;
  Handle<Object> shootArrow;
  Handle<Object> ballPointer;
  Handle<Object> goalPointer;
  /// At the edge of the area to shoot from.
  Handle<Object> goalCube;

 private:
  void callCollectBall();
  void collectedBall();
  void callPass();
  void passReleased();
  void checkForSuccessfulPass();
  void PassCompleted();
  void callShoot();
  void ShootCompleted();
  void callSprint();
  void SprintCompleted();
  void callCamera();
  void cameraChanged();
  void tutorialCompleted();
  void goToMapMenu();

  void instruct(TutorialState next, std::string_view text);
  void praise(float seconds, void (PlayerTrainingManager::*next)());
  void watchPossession();

  Handle<Ball> ball_;
  /// He has been told to collect the ball since he lost it.
  bool movementFlag_ = false;
  // The steps done
  bool passFlag_ = false;
  bool shootFlag_ = false;
  bool sprintFlag_ = false;
  bool cameraFlag_ = false;
  float timeWithoutBall_ = 0;
};

}  // namespace dunmarra
