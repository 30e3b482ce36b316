#pragma once

#include <array>

#include "platform/ui/label.h"
#include "state/names.h"

namespace dunmarra {

/// The formation screen. The match plays the same whatever is chosen.
class PlayerConfigurationManager : public Component {
 public:
  enum class player_config { C3_4_3, C4_1_5, C4_3_3 };
  static constexpr size_t kMovingPlayers = 4;

  static inline player_config configState = player_config::C3_4_3;

  void onStart() override;

  void upButton() { step(1); }
  void downButton() { step(-1); }
  void startMatchButtonClicked();
  void backButtonClicked() { replaceWith(templates::kVersusMenu3d); }

  /// The markers of the players whose places differ between the formations.
  std::array<Handle<Object>, kMovingPlayers> movingPlayer;
  /// The formation's name.
  Handle<ui::Label> state;

 private:
  void step(int direction);
  void ChangeState();
};

void buildFormationMenu(Object& root);

}  // namespace dunmarra
