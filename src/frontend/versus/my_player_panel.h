#pragma once

#include "platform/scene/component.h"

namespace dunmarra {

/// The versus screen's shortcuts to the customization screen, whose back button then returns to the versus screen.
class SetupMyPlayerValues : public Component {
 public:
  void onStart() override;

  /// The performance is sold there too.
  void playerGymButton() { editPlayerButton(); }
  void editPlayerButton();
};

}  // namespace dunmarra
