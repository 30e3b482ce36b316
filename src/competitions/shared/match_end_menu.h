#pragma once

#include "competitions/shared/standings.h"
#include "frontend/dialogs/dialogs.h"
#include "platform/ui/controls.h"

namespace dunmarra {

class MatchResult;

/// What the three competitions' end screens share. Each books its match as it opens, coins and table in one
/// transaction, so it makes no difference how it is left. Where the game ended after the final whistle and before the
/// end screen, the next start books the match in the same way.
class CompetitionMatchEnd : public Component {
 public:
  void onDestroy() override;

  virtual void nextMatchButtonClicked() = 0;
  virtual void QuitMatchButtonClicked() { nextMatchButtonClicked(); }

  Handle<MatchResult> result;
  /// Says which match of the competition this was.
  Handle<ui::Label> stageLabel;
  Handle<Object> nextMatchButton;
  Handle<Object> mainmenuButton;
  /// Quits too, as the main action while there is no next button.
  Handle<Object> leaveButton;
  Handle<Object> restartButton;

 protected:
  /// `match` counts from 1.
  void showMatchNumber(int match, int total);
  /// Shows the coins that the match has paid beside the word for that result.
  void showEarned(Winner shownResult, int coins);
  void offerNextMatch(bool offered);
  /// After a won competition the only way on is to the celebration.
  void offerOnlyNextMatch();
  /// `replay` runs once the price is paid, and what it stores is saved with the payment.
  static void offerReplay(int price, dialogs::Action replay);
};

struct ReplayOffer {
  int price;
  ui::Handler restart;
};

void buildCompetitionMatchEnd(CompetitionMatchEnd& menu, const ReplayOffer& replay = {});

}  // namespace dunmarra
