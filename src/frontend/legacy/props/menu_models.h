#pragma once

#include "platform/scene/object.h"

namespace dunmarra {

/// Takes the figure on its object through the national kits, one every five seconds: a second figure in the next kit
/// steps into his place while he fades. Both need materials of their own.
class MenuPlayerFadeControl : public Component {
 public:
  void onStart() override;
  void onFrame() override;

  Handle<Object> backGuy;

 private:
  void crossFade(float seconds);
  void startCycle();

  float timeToFade_ = 0;
  /// Of the front figure.
  float alpha_ = 1;
  /// The kit that comes next.
  size_t indexTeam_ = 1;
};

/// Puts the model of the next opponent under its object.
class EnemyInstantiationScript : public Component {
 public:
  void onCreate() override;

  /// There is a model for each team number from 0 to this.
  static constexpr int kLastOpponent = 12;
};

/// The legacy props' templates, under "Prefabs/". They stand about the centre spot of the scene's stadium.
void registerMenuProps();

}  // namespace dunmarra
