#pragma once

#include <optional>

#include "competitions/shared/final_dialog.h"
#include "competitions/shared/match_end_menu.h"
#include "competitions/world_cup/cup_progress.h"
#include "state/result_due.h"

namespace dunmarra {

/// The end of a group or knock-out match.
class wcEndMatchSummary : public CompetitionMatchEnd {
 public:
  void onStart() override;

  void nextMatchButtonClicked() override;
  void QuitMatchButtonClicked() override;
  void restartButtonClicked();
  /// Leaves for the main menu, and keeps the cup. The layout has no button for it.
  void AlertDialogCancelButtonClicked();

 private:
  void showStage();
  void restartMatchForCoins();

  std::optional<cup::Checkpoint> beforeMatch_;
};

/// After the final, won or lost.
class wcFinalDialogue : public FinalDialog {
 public:
  void onStart() override;
  void okButtonClicked() override;

 protected:
  void resetCompetition() override;

 private:
  bool won_ = false;
};

/// For a team that is out before the final.
class wcLossMenuListener : public Component {
 public:
  /// Resets the cup.
  void okButtonClicked();
  /// Leaves it as it is.
  void closeButtonClicked();

 private:
  void leave();
};

/// Pays, counts and records the match that has just ended, with the cup loaded, and lets go of it where it waited.
/// Gives the coins that it paid.
int bookCupMatch(result_due::Slot waitedIn = result_due::Slot::Due);

void buildCupMatchEnd(Object& root);
void buildCupFinalDialog(Object& root);
void buildCupLossMenu(Object& root);

}  // namespace dunmarra
