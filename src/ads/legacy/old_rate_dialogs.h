#pragma once

#include <vector>

#include "platform/ui/pictures.h"

namespace dunmarra {

class SoundEffectManager;

/// The earlier star dialog. It only records that the user liked the game, and opens no store page.
class RateUsMenuListener : public Component {
 public:
  void rate(Object& star);
  void RateNowButtonClicked();
  void LaterButtonClicked() { closeScreen(); }

  std::vector<Handle<ui::Sprite>> stars;
  /// Hidden while the dialog says thank you.
  Handle<Object> btn;
  /// What swells to say thank you.
  Handle<Object> sheet;

  void onStart() override;
  void onDisable() override;

 private:
  Handle<Object> hud_;
  /// Only over a match, whose sound it swaps for the menu music.
  Handle<SoundEffectManager> sound_;
};

/// Keeps the game paused beside the other phone system's own rating sheet.
class IOSRateMenuSupportManager : public Component {
 public:
  void okButtonCLicked();

  void onStart() override { clock::setTimeScale(0); }
};

}  // namespace dunmarra
