#pragma once

#include <optional>

#include "competitions/shared/final_dialog.h"
#include "competitions/shared/match_end_menu.h"
#include "state/result_due.h"

namespace dunmarra {

/// The end of a league match. After the last one it leaves by itself, for the celebration or the main menu.
class LeaguaeMatchEndMenuManager : public CompetitionMatchEnd {
 public:
  void onStart() override;
  void nextMatchButtonClicked() override;

  /// Only names the price: a league match is never played again, and nothing is charged.
  void restartButtonClicked();
  // The layout has no buttons for these two.
  /// Leaves for the main menu, and keeps the league.
  void AlertDialogConfirmButtonClicked();
  /// Leaves for the main menu, and gives the league up.
  void AlertDialogCancelButtonClicked();

 private:
  static void YouWon();
  static void YouLose();
};

class leaguageFinalDialogueListener : public FinalDialog {
 public:
  void onStart() override;
  void okButtonClicked() override { closeButtonClicked(); }

 protected:
  void resetCompetition() override;
};

/// Pays and books the match that has just ended, with the league loaded, and lets go of it where it waited. After the
/// last one it gives whether the league was won, and nothing before.
std::optional<bool> bookLeagueMatch(result_due::Slot waitedIn = result_due::Slot::Due);

void buildLeagueMatchEnd(Object& root);
void buildLeagueFinalDialog(Object& root);

}  // namespace dunmarra
