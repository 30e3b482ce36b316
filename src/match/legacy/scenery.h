#pragma once

#include "platform/math/random.h"
#include "platform/scene/tween.h"

namespace dunmarra {

/// For what belongs to a scene only while that is being laid out.
class DestroySelf : public Component {
 public:
  void onStart() override { object().destroy(); }
};

/// Stops the snow in one match out of three.
class SnowSimulator : public Component {
 public:
  explicit SnowSimulator(Object& snow) : snow_(snow) {}

  void onStart() override {
    if (rng::looks().range(0, 3) == 0) snow_->setActive(false);
  }

 private:
  Handle<Object> snow_;
};

/// Carries a backdrop slowly past, over and over.
class MeshScroll : public Component {
 public:
  void onStart() override {
    tween::moveTo(object(), {5.7F, -0.4F, -1.7F},
                  {.seconds = 40, .ease = tween::Ease::Linear, .loop = tween::Loop::Restart});
  }
};

/// Lays an upright quad flat, whatever its parent does.
class Shadow : public Component {
 public:
  void onLateFrame() override { object().setEulerAngles({-90, 0, 0}); }
};

}  // namespace dunmarra
