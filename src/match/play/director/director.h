#pragma once

#include <string_view>

#include "match/play/actors/player.h"

namespace dunmarra {

namespace ui {
class Sprite;
}
namespace test {
struct Staging;
}

/// What the directors of the match and of the training share. A director sits on the main camera.
class Director : public Component {
 public:
  enum class InGameState {
    CAMERA_SHOW,
    PLAYING,
    TRAINING,
    TRAINING_FINISH,
    PREPARE_TO_KICK_OFF,
    KICK_OFF,
    PRE_GOAL,
    GOAL,
    /// The ball is over a goal line, for a corner or a goal kick.
    CORNER,
    CORNER_CHASING,
    CORNER_DOING,
    CORNER_DOING_2,
    CORNER_DONE,
    GOAL_KICK,
    GOAL_KICK_RUNNING,
    /// Half time, and after the final whistle.
    BREAK_TIME,
    GOAL_KICK_KICKING,
    THROW_IN,
    THROW_IN_CHASING,
    THROW_IN_DOING,
    THROW_IN_DONE,
    START_TIME,
    GAME_OVER,
  };

  /// Only the director changes it: the others tell it what has happened, and it moves on.
  InGameState GetState() const { return state; }
  bool isPlaying() const { return state == InGameState::PLAYING; }
  /// Where the stick points in the world, as the camera sees it. Zero while the stick is let go.
  Vec3 stickDirection() const;

  /// Takes what it needs from the scene, and clears the statistics.
  void onCreate() override;
  /// Shows on the pass button whether it passes or slides.
  void onFrame() override;

  /// The user's.
  Squad players;

  // Set by the scene
  Handle<Ball> ball;
  /// The centre spot, at the height of a ball that lies on it.
  Handle<Object> center;
  Handle<ui::Sprite> passButtonHUDSprite;

 protected:
  /// Whether the director can run at all without a handle, or only does without what it would show.
  enum class Need { Always, Optional };

  /// Finds the squads by tag and checks the handles that the scene sets, before the director does anything else.
  /// Whatever is missing is named in the log. A bench of the training may have nobody to play, and no HUD.
  virtual void wireScene() { wireShared(Need::Optional); }
  /// What both directors take from the scene.
  void wireShared(Need squad);
  Squad findSquad(std::string_view tag, Need need) const;
  template <class Reference>
  void expectSet(const Reference& reference, std::string_view name, Need need = Need::Always) const {
    if (!reference) reportMissing(name, need);
  }
  void reportMissing(std::string_view what, Need need) const;

  InGameState state = InGameState::PLAYING;

 private:
  /// Tests start play from a moment of their choosing.
  friend struct test::Staging;
};

}  // namespace dunmarra
