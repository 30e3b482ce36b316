#pragma once

#include <array>

#include "frontend/squad/squad.h"
#include "platform/ui/controls.h"

// The line-up screen is three components on one object: the starters, the substitutes and the skills panel.
namespace dunmarra {

/// The widgets that show one member of the squad.
struct SquadRow {
  void show(const TeamManagement& player) const;

  Handle<ui::Sprite> flag;
  Handle<ui::Label> number;
  Handle<ui::Label> name;
  Handle<ui::Slider> fitness;
  Handle<ui::Label> percentage;
  /// Only where there is room for it.
  Handle<ui::Label> team;
};

/// Shows the starters and the manager's advice, and leads from panel to panel and out of the screen.
class PlayerLineUpManager : public Component {
 public:
  enum class Panel { Starters, Substitutes, Skills };

  struct Starter {
    SquadRow row;
    /// Named by his place in the squad.
    Handle<ui::Button> button;
    Handle<ui::Sprite> status;
    /// Suggests a substitution.
    Handle<Object> marker;
    /// Shows while he is the one to be replaced.
    Handle<Object> highlight;
  };

  void onCreate() override;

  /// Shows the squad as it is now, on every panel.
  void OnGameRefresh();
  void showPanel(Panel panel);
  void advise(std::string_view advice);

  void selectedSubPlayer(Object& row);
  void ResponseToTeamManager();
  void BackButtonClicked();

  /// The starter who was chosen for a swap.
  static inline int playerToSubstitute = 0;

  std::array<Starter, squad::kStarters> players;
  Handle<Object> lineUpManager;
  Handle<Object> PlayerSwapManager;
  Handle<Object> PlayerSkillManager;
  Handle<ui::Sprite> teamFlag;
  Handle<ui::Slider> AverageTeamSkills;
  Handle<ui::Label> averageLabel;
  Handle<Object> TeamManager;
  Handle<ui::Label> managerAdvice;
  /// Explains the signs, in the advice's place once that is closed.
  Handle<Object> legend;

 private:
  void showStarters();
  void leave();

  Panel panel_ = Panel::Starters;
};

class SubstitutePlayersList : public Component {
 public:
  void OnGameRefresh();
  void selectedSubPlayer(Object& row);

  /// The chosen substitute's place in the squad.
  static inline int subPlayerClicked = squad::kStarters;

  std::array<SquadRow, squad::kSubstitutes> subPlayers;
};

void buildLineUpMenu(Object& root);

}  // namespace dunmarra
