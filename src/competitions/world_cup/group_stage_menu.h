#pragma once

#include "platform/ui/controls.h"

namespace dunmarra {

class FixtureView;
class StandingsTable;

/// The two group tables, and the way to the next group match or into the knock-outs.
class wcGroupStage : public Component {
 public:
  void onStart() override;
  void onLateFrame() override;

  void nextButtonClicked();
  void backButtonClicked();
  /// Acts on the second tap.
  void resetWorldCup();

  Handle<StandingsTable> wcGroupA;
  Handle<StandingsTable> wcGroupB;
  Handle<ui::Label> matchTitleLabel;
  Handle<ui::Slider> matchProgressBar;
  Handle<ui::Label> progressPercentage;
  Handle<ui::Label> resetCounter;
  Handle<ui::Label> nextLabel;
  Handle<FixtureView> nextMatch;
  /// In the place of `nextMatch`, once the group matches are over.
  Handle<ui::Label> outcomeLabel;

 private:
  void groupA();
  void groupB();
  void showWhatComesNext();
  void openKnockOuts();
  void openMainMenu();
  void resetWorldCupAllSettings();

  int resetCount_ = 0;
};

void buildGroupStage(Object& root);

}  // namespace dunmarra
