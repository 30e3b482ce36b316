#pragma once

#include "frontend/menu_manager.h"
#include "platform/ui/controls.h"
#include "state/stored.h"

namespace dunmarra {

/// Loads the victory scene, which picks its final dialog by that state.
void celebrate(MenuState competition);

/// Closes a competition and pays its prize.
class FinalDialog : public Component {
 public:
  virtual void okButtonClicked() = 0;
  /// Resets the competition and leaves for the main menu.
  void closeButtonClicked();

  Handle<ui::Label> descriptionLabel;
  /// Counts up.
  Handle<ui::Label> coinLabel;

 protected:
  virtual void resetCompetition() = 0;
  /// Tells the outcome, and pays the coins in one write with clearing the flag that says they are due.
  void award(bool won, int coins, const stored::Int& prizeDue);
};

/// `title` is the competition's name and `picture` its sprite.
void buildFinalDialog(FinalDialog& menu, std::string_view title, std::string_view picture);

}  // namespace dunmarra
