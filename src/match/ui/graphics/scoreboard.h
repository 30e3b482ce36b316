#pragma once

#include "art/theme/theme.h"

namespace dunmarra {

/// Both teams' crests and names, with the score between them. It fills in the teams of the present match by itself.
class Scoreboard : public ui::Widget {
 public:
  using ui::Widget::Widget;

  /// As "2 - 1".
  void showScore(int ownGoals, int otherGoals);

  void onCreate() override;

  Handle<ui::Sprite> team1flag;
  Handle<ui::Sprite> team2flag;
  Handle<ui::Label> team1Name;
  Handle<ui::Label> team2Name;
  Handle<ui::Label> goalLabel;
};

/// As wide as its parent. All its measures follow from its height.
Scoreboard& scoreboard(ui::Widget& parent, float height = 132);

/// The English name of the mode that the match is played in.
std::string_view competitionTitle();

}  // namespace dunmarra
