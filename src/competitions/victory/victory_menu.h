#pragma once

#include "platform/scene/object.h"

namespace dunmarra {

/// Opens the final dialog of the competition that has just been won.
class PlayerCelebrationMenuListener : public Component {
 public:
  void onStart() override;
  void backButtonClicked();

  bool dialogOpen() const { return static_cast<bool>(dialog_); }

 private:
  Handle<Object> dialog_;
};

void buildVictoryScene();

}  // namespace dunmarra
