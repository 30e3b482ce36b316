#pragma once

#include <string_view>

#include "match/play/director/core_game.h"

// The volumes on the pitch that tell the director what became of the ball.
namespace dunmarra {

/// Fills a goal, from where the whole ball is over the line.
class Goal : public Component {
 public:
  void onStart() override;
  void onTriggerEnter(Collider& other) override;

  /// Who defends it.
  Handle<GoalKeeper> goalKeeper;

 private:
  /// Empty in training, where no goal counts.
  Handle<CoreGame> ingame_;
};

/// Fills the ground beyond a line. It sends back players who stray over it, and stops play when the ball does.
class LineTrigger : public Component {
 public:
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 protected:
  explicit LineTrigger(std::string_view trainee) : trainee_(trainee) {}

  /// In training: soon brings the ball back to the centre spot, and the trainee behind it.
  void resetBallSoon();
  static void sendBack(Player& player);

  Handle<Director> director_;
  /// Empty in training.
  Handle<CoreGame> coreGame_;

 private:
  virtual void reportBall() = 0;
  virtual void enteredInTraining(Object& visitor) = 0;
  void resetBall();

  std::string_view trainee_;
};

/// Beyond a goal line. In a match it leaves out the goal.
class Corner_Script : public LineTrigger {
 public:
  Corner_Script(Vec3 downPosition, Vec3 upPosition);

  /// Who defends this line.
  Handle<GoalKeeper> goalKeeper;

 private:
  void reportBall() override;
  void enteredInTraining(Object& visitor) override;

  // Where its two corners are taken from
  Vec3 downPosition_;
  Vec3 upPosition_;
};

/// Beyond a touch line.
class Side_Script : public LineTrigger {
 public:
  Side_Script();

 private:
  void reportBall() override;
  void enteredInTraining(Object& visitor) override;
};

/// A penalty area. Its keeper goes home when he or the ball leaves it.
class Area : public Component {
 public:
  void onStart() override;
  void onTriggerLeave(Collider& other) override;

  Handle<GoalKeeper> goalkeeper;

 private:
  Handle<CoreGame> coreGame_;
};

/// Rings when the ball hits it.
class MaterialSound : public Component {
 public:
  void onContactStart(const Contact& contact) override;
};

}  // namespace dunmarra
