#pragma once

#include "competitions/ladder/ladder_progress.h"
#include "competitions/shared/final_dialog.h"
#include "competitions/shared/match_end_menu.h"

namespace dunmarra {

/// The end of a ladder match.
class TournamentPostMatchSummary : public CompetitionMatchEnd {
 public:
  void onStart() override;
  void nextMatchButtonClicked() override;
  void restartButtonClicked();

 private:
  void restartMatchForCoins();

  ladder::Progress beforeMatch_;
};

class koFinalDialogueListener : public FinalDialog {
 public:
  void onStart() override;
  /// Resets the ladder, and stays for the celebration.
  void okButtonClicked() override;

 protected:
  void resetCompetition() override;
};

/// Pays and counts the match that has just ended on the ladder as it stood before. Gives where that leaves it.
ladder::Progress bookLadderMatch(const ladder::Progress& before);

void buildLadderMatchEnd(Object& root);
void buildLadderFinalDialog(Object& root);

}  // namespace dunmarra
