#pragma once

#include <array>

#include "art/theme/choices.h"
#include "competitions/world_cup/cup_rules.h"

namespace dunmarra {

/// A place in the bracket. It is marked while it holds the user's team.
class BracketPlace : public theme::Selectable {
 public:
  using Selectable::Selectable;

  void show(std::string_view team);
  /// Lights the way on from here, or fades the team that is out.
  void decide(bool advanced);

  Handle<ui::Sprite> flag;
  Handle<ui::Label> code;
  /// Inactive at first.
  Handle<Object> litPath;
};

/// The bracket of the semi-finals and the final. All of it follows from the saved table and counters.
class wcKnockOutStage : public Component {
 public:
  void onStart() override;

  void nextButtonClicked();
  void backBtn();

  std::array<Handle<BracketPlace>, 4> semiFinalist;
  std::array<Handle<BracketPlace>, 2> Finalist;
  Handle<BracketPlace> Winner;
  Handle<ui::Label> message;
  Handle<Object> nextBtn;
  Handle<ui::Label> nextLabel;

 private:
  void super4();
  void finalContender();
  void showWinner();
  void showWhatComesNext();
  bool stillIn() const;

  cup::SemiFinalists wcSemifinalTeam_;
  std::array<std::string, 2> wcfinalTeam_;
};

void buildKnockOuts(Object& root);

}  // namespace dunmarra
