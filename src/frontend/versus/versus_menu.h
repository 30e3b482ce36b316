#pragma once

#include "platform/ui/controls.h"

namespace dunmarra {

/// The last screen before a match: settles the opponent, the kits and the pace of the clock.
class SelectEnemyPlayerScript : public Component {
 public:
  void onCreate() override;
  void onStart() override;

  void buttonUpClicked();
  void buttonDownClicked();
  void increaseTime();
  void decreaseTime();
  void startMatchButtonClicked();
  void backButtonClicked();
  void openPlayerSubstitutionMenu();

  // Every opponent is free at present, so the buy button stays hidden and nothing calls these.

  void buyButtonClicked();
  void updateTeam();
  /// Slides the opponent's model in from the side.
  void tranformEnemyPool();

  /// The opponent's team number.
  int playerNum = 8;

  Handle<ui::Label> team1Name;
  Handle<ui::Sprite> team1Flag;
  Handle<ui::Slider> ownTeamSkills;
  Handle<ui::Label> ownSkillsLabel;
  /// Points a weak team to the line-up.
  Handle<Object> pointer;

  Handle<ui::Label> team2Name;
  Handle<ui::Sprite> team2Flag;
  Handle<ui::Label> RankLabel;
  Handle<ui::Slider> opponentTeamSkills;
  Handle<ui::Label> opponentSkillsLabel;
  Handle<Object> enemyPlayerPool;
  Handle<Object> PlayerChangeButtons;
  Handle<Object> buyButtonWidget;
  Handle<ui::Label> playerPriceLabel;

  Handle<ui::Label> timeLabel;
  /// How long a match lasts at that pace.
  Handle<ui::Label> durationLabel;
  Handle<Object> hand;

 private:
  /// By the mode. False in a mode that has no opponent of its own here.
  bool chooseOpponent();
  void changeOpponent(int teamNumber);
  void updateEnemyPrice();
  void InstantiateEnemy();
  void showOpponentTeam();
  void showOwnTeam();
  void showOwnStrength();
  void SetTeamUniform();
  void changeTimeFactor(int step);
  void showTimeFactor();
  void handtween() { hand->setActive(false); }

  int playerPrice_ = 0;
};

void buildVersusMenu(Object& root);

}  // namespace dunmarra
