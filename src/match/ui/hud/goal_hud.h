#pragma once

#include <string>

#include "platform/ui/controls.h"

namespace dunmarra {

/// The goal banner. It reads its texts each time that it is shown.
class GoalHud : public Component {
 public:
  /// Showers the banner with confetti.
  void goalEffect();

  void onEnable() override;
  void onFrame() override;
  void onDisable() override;

  /// Of the side that has just scored. The director writes them before he shows the banner.
  static inline std::string totalGoals;
  static inline std::string flag;
  static inline std::string teamName;

  // Set by the layout
  Handle<ui::Label> countryNameLabel;
  Handle<ui::Label> totalGoalsLabel;
  Handle<ui::Sprite> countryFlag;
  /// A dial that fills as the banner comes in.
  Handle<ui::Sprite> ball;
};

/// Covers `parent`, and is hidden at first. Its button skips the celebration, and Escape pauses, as over open play.
ui::Widget& addGoalBanner(ui::Widget& parent, ui::Handler skip, ui::Handler pause);

}  // namespace dunmarra
