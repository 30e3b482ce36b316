#pragma once

#include "platform/ui/label.h"
#include "state/names.h"

namespace dunmarra {

/// Chooses the number of rounds and their length. The match plays the same whatever is chosen.
class PlayModeSetting : public Component {
 public:
  void onFrame() override;

  void RoundIncButtonClicked();
  void RoundDecButtonClicked();
  void TimeIncButtonClicked();
  void TimeDecButtonClicked();
  void backButtonClicked() { replaceWith(templates::kVersusMenu3d); }
  void PlayButtonClicked();

  Handle<ui::Label> roundLabel;
  Handle<ui::Label> timeLabel;
};

/// Shows the widget of the current mode. For a mode that has none it changes nothing.
class ModeSelection : public Component {
 public:
  void onCreate() override;

  Handle<Object> quickMode;
  Handle<Object> tournamentMode;
  Handle<Object> worldCupMode;
};

void buildPlayModeMenu(Object& root);

}  // namespace dunmarra
