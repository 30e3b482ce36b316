#pragma once

#include "match/play/director/core_game.h"
#include "platform/render/camera.h"

namespace dunmarra {

/// The match camera. It sits beside the director, and frames whatever the director's state calls for.
class Camera_Script : public Component {
 public:
  enum class Camera_State { NORMAL, BACK_VIEW, FAR, NEAR };

  /// Where the camera stands, as seen from what it follows, and its lens.
  struct View {
    Vec3 offset{0};
    float fieldOfView = 0;
  };

  /// Goes on to the next of the three views.
  void changeCamera();

  void onCreate() override;
  void onEnable() override;
  void onLateFrame() override;

  /// The user's choice, which the next match starts with.
  static inline Camera_State state = Camera_State::NORMAL;

 private:
  View viewOfFrame() const;
  void frameMatch(const CoreGame& game);
  void PrepareToKickOffCameraPosition();
  Routine WaitAndPrint(float seconds);
  void follow(const View& view, float raise);
  /// Whoever has it.
  void followBall(const View& view);
  void standBehind(const Athlete& athlete, const View& view, float share);
  void zoomOn(const Athlete& athlete);

  /// Of the view chosen in this match.
  View normalView_;
  Handle<Camera> camera_;
  Handle<Director> director_;
  /// Empty in training.
  Handle<CoreGame> coregame_;
  float fieldOfView_ = 0;
  /// What the lens is on its way to.
  float wantedFieldOfView_ = 0;
};

}  // namespace dunmarra
