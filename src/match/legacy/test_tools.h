#pragma once

#include "match/play/director/core_game.h"

// Aids for developers. They belong in no scene that a player reaches.
namespace dunmarra {

/// Key A takes both keepers off and S brings them back. D sets the clock to the middle of the first half.
class Testing : public Component {
 public:
  explicit Testing(CoreGame& game) : coreGame_(game) {}
  void onFrame() override;

 private:
  Handle<CoreGame> coreGame_;
};

/// Caps the frame rate, and writes it into the label on its object.
class FPSTest : public Component {
 public:
  void onStart() override;
  void onFrame() override;

 private:
  static constexpr float kUpdateInterval = 0.5F;

  float accum_ = 0;
  int frames_ = 0;
  float timeleft_ = kUpdateInterval;
};

/// All that there is of a replay recorder: it records nothing.
class ReplayManager : public Component {
 public:
  void checkFPSforEveryPlay() const { log::debug("//// start recording.9 "); }
};

/// Shoots at a keeper from its own place, again and again.
class ShootTest : public Component {
 public:
  void onStart() override { startRoutine(FlowShoot()); }
  void onFrame() override { clock::setTimeScale(scaleTime); }

  Vec3 positionTarget{0};
  Handle<Ball> ball;
  Handle<GoalKeeper> goalKeeper;
  /// A figure with an `Animation` and an `AudioSource`.
  Handle<Object> player;
  /// Added to the shot's direction.
  Vec3 offset{0};
  /// Draws a new offset for each shot.
  bool random = true;
  float scaleTime = 1;

 private:
  Routine FlowShoot();
};

}  // namespace dunmarra
