#pragma once

#include <array>

#include "competitions/ladder/ladder_progress.h"
#include "platform/ui/controls.h"

namespace dunmarra {

/// A pillar of the staircase, with a team's crest on it.
class LadderStep : public ui::Widget {
 public:
  enum class State { Beaten, Next, Lost, Locked };

  using ui::Widget::Widget;
  /// Once.
  void show(std::string_view team, State state);

  Handle<ui::Sprite> flag;
  Handle<ui::Sprite> halo;
  Handle<ui::Panel> pillar;
  Handle<ui::Label> code;
  Handle<ui::Sprite> mark;
};

/// The ladder's eight steps, and the way to the next match.
class SuddenDeathTournamentScript : public Component {
 public:
  void onStart() override;
  void nextButtonClicked();
  void backButtonClicked();

  std::array<Handle<LadderStep>, ladder::kSteps> steps;
  Handle<ui::Sprite> ownFlag;
  Handle<ui::Label> message;
  Handle<ui::Label> totalKOTeamsLabel;
  Handle<ui::Label> nextLabel;
  /// The shining trophy of a completed ladder.
  Handle<Object> cup;

 private:
  LadderStep::State stateOf(int step) const;
  void restartSuddenDeathTournament();

  ladder::Progress progress_;
};

void buildLadderMenu(Object& root);

}  // namespace dunmarra
