#pragma once

#include <array>

#include "platform/ui/controls.h"
#include "state/game_mode_manager.h"

// The screens of the four-round tournament, whose bracket `GameModeManager` keeps.
namespace dunmarra {

/// The bracket: each round's opponent, and which round comes next.
class TorunamentLevelsMenuManager : public Component {
 public:
  struct Round {
    Handle<ui::Sprite> flag;
    Handle<ui::Label> title;
    Handle<ui::Label> team;
    Handle<ui::Label> skill;
    Handle<Object> lock;
  };

  void onStart() override;
  void onDestroy() override;

  void nextButtonClicked();
  void backButtonClicked();

  /// Laid out to stand beside whichever flag is its parent.
  Handle<Object> arrowPointingCurrentMatch;
  Handle<ui::Label> matchTitleLabel;
  std::array<Round, GameModeManager::tournamentTotalMatches> rounds;

 private:
  void QuitTournament();
};

class TournamentMatchEndMenuManager : public Component {
 public:
  void onStart() override;
  void onDestroy() override;

  void restartButtonClicked();
  void nextMatchButtonClicked();
  void quitButtonClicked();

  /// For whoever opens the screen to set, before it starts.
  bool isPlayerWonMatch = false;
  Handle<ui::Label> menuTitleLabel;
  Handle<ui::Label> goalsLabel;
  Handle<ui::Label> team1Label;
  Handle<ui::Label> team2Label;
  Handle<ui::Sprite> team1Sprite;
  Handle<ui::Sprite> team2Sprite;
  Handle<Object> nextMatchButton;
  /// Drops onto the next button, over and over.
  Handle<Object> nextMatchPointer;

 private:
  void AlertDialogConfirmButtonClicked();
  void QuitTournament();
};

void buildTournamentMenu(Object& root);
void buildTournamentMatchEnd(Object& root);

}  // namespace dunmarra
