#pragma once

#include "match/ui/screens/result_page.h"

namespace dunmarra {

/// The end of a quick match, a daily challenge or a level of the career map. It pays and counts once, as it opens.
class MatchEndMenuScript : public Component {
 public:
  /// Back to where the match was chosen.
  void ResumeButtonClicked();
  void EndMatchButtonClicked() { QuitMatch(); }
  /// The same, as the answer to an alert.
  void AlertDialogConfirmButtonClicked() { QuitMatch(); }
  /// The same match again, for nothing.
  void RestartButtonClicked();
  void MoreGamesButtonCLicked();
  void WatchVideo();

  void onStart() override;

  // Set by the layout
  Handle<MatchResult> result;
  /// Shown for a level of the career map.
  Handle<theme::Stars> stars;

 private:
  /// To the main menu.
  void QuitMatch();
};

/// Pays and counts the quick match, daily challenge or map level that has just ended, once. `lead` is the own team's
/// goals less the other's. Gives the stars that a map level earned, or 0.
int bookSingleMatch(int lead);

void buildMatchEndMenu(Object& root);

}  // namespace dunmarra
