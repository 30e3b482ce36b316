#pragma once

#include "match/play/director/core_game.h"

namespace dunmarra {

/// The match camera. It sits beside the director, and frames whatever the director's state calls for.
class Camera_Script : public Component {
 public:
  enum class Camera_State { NORMAL, BACK_VIEW, FAR, NEAR };

  /// Goes on to the next of the three views.
  void changeCamera();

  void onCreate() override;
  void onLateFrame() override;

  /// Outlives the match, although every match starts with the normal view's offset.
  static inline Camera_State state = Camera_State::NORMAL;

 private:
  Vec3 targetOffsetPos() const;
  void follow(Vec3 offset);
  void standBehind(const Athlete& athlete, Vec2 backAndUp, float share);
  void frameMatch(const CoreGame& game);

  Handle<Director> director_;
  /// Empty in training.
  Handle<CoreGame> coregame_;
  Vec3 normalOffset_{0};
};

}  // namespace dunmarra
