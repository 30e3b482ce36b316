#pragma once

#include "match/play/actors/ball.h"
#include "match/play/director/director.h"

namespace dunmarra {

/// Points the arrow of the marker under the controlled player the way of the stick.
class RotateSelector : public Component {
 public:
  explicit RotateSelector(Director& director) : director_(director) {}

  /// A stick that is let go leaves it as it was.
  void onFrame() override {
    if (director_->ball->stickMoved()) object().lookAt(object().position() + withY(director_->stickDirection(), 0));
  }

 private:
  Handle<Director> director_;
};

}  // namespace dunmarra
