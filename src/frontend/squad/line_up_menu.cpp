#include "frontend/squad/line_up_menu.h"

#include "frontend/dialogs/dialogs.h"
#include "frontend/menu_manager.h"
#include "frontend/squad/skills_menu.h"
#include "frontend/widgets/readouts.h"
#include "platform/scene/scene.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {
namespace {

constexpr float kDimmedOpacity = 0.45F;

/// As a fraction.
void storeAverageAsPerformance() {
  GameConstants::getPerformance();
  // Above 1 it is no average but points that the user has paid for on the customization screen, which a visit here
  // must not take back.
  if (GameConstants::PLAYER_PERFORMANCE_VALUE > 1) return;
  GameConstants::PLAYER_PERFORMANCE_VALUE = squad::averageFitness();
  GameConstants::setPerformance();
}

}  // namespace

void SquadRow::show(const TeamManagement& player) const {
  flag->setSpriteName(ownCrest());
  number->setText(player.ShirtNumber);
  name->setText(player.PlayerName);
  showPercentage(*fitness, *percentage, squad::fitness(player));
  if (team) team->setText(ControllerScript::team1Name);
}

// The starters

void PlayerLineUpManager::onCreate() {
  // The tired squad and the performance that it makes agree after any power cut.
  const Transaction squadWithPerformance;
  GameConstants::loadMySelectedTeam();
  // The screen goes on to where its back button leads, and a tired squad stays to be tired.
  if (!squad::loadPlayerList()) {
    dialogs::tell(squad::kUnreadable, {});
    return leave();
  }
  if (std::exchange(ControllerScript::isTeamTired, false)) squad::DowngradeTiredPack();
  OnGameRefresh();
  showPanel(Panel::Starters);
  advise(GameConstants::managerAdvice);
}

void PlayerLineUpManager::OnGameRefresh() {
  showStarters();
  object().get<SubstitutePlayersList>()->OnGameRefresh();
  teamFlag->setSpriteName(ownCrest());
  showPercentage(*AverageTeamSkills, *averageLabel, squad::averageFitness());
  storeAverageAsPerformance();
  // Back in its file as shown, also where that has gone since.
  squad::save();
  GameConstants::unlockPlayers();
}

void PlayerLineUpManager::showStarters() {
  int tiredSoFar = 0;
  for (int index = 0; const Starter& starter : players) {
    const TeamManagement& player = squad::player(index++);
    starter.row.show(player);
    const bool tired = squad::isTired(player);
    starter.status->setSpriteName(tired ? "alert" : "battery");
    // No more are marked than the bench can replace.
    starter.marker->setActive(tired && ++tiredSoFar <= squad::kSubstitutes);
  }
}

void PlayerLineUpManager::showPanel(Panel panel) {
  panel_ = panel;
  lineUpManager->setActive(panel == Panel::Starters);
  PlayerSwapManager->setActive(panel == Panel::Substitutes);
  PlayerSkillManager->setActive(panel == Panel::Skills);

  // The pitch stays in sight, to show whom the substitute would replace.
  const bool choosing = panel == Panel::Starters;
  for (int index = 0; const Starter& starter : players) {
    const bool chosen = !choosing && index++ == playerToSubstitute;
    starter.button->setEnabled(choosing);
    starter.highlight->setActive(chosen);
    starter.button->object().get<ui::Widget>()->tint.a = choosing || chosen ? 1 : kDimmedOpacity;
  }
}

void PlayerLineUpManager::advise(std::string_view advice) {
  managerAdvice->setKey(advice);
  TeamManager->setActive(!advice.empty());
  legend->setActive(advice.empty());
}

void PlayerLineUpManager::ResponseToTeamManager() {
  advise("");
}

void PlayerLineUpManager::selectedSubPlayer(Object& row) {
  playerToSubstitute = std::stoi(row.name());
  showPanel(Panel::Substitutes);
}

void PlayerLineUpManager::BackButtonClicked() {
  OnGameRefresh();
  switch (panel_) {
    case Panel::Starters: return leave();
    case Panel::Substitutes: return showPanel(Panel::Starters);
    case Panel::Skills: return showPanel(Panel::Substitutes);
  }
}

void PlayerLineUpManager::leave() {
  if (scene::name() != scenes::kFootballMatch) return replaceWith(templates::kVersusMenu3d);
  MenuManager::openMatchEnd();
  closeScreen();
}

// The substitutes

void SubstitutePlayersList::OnGameRefresh() {
  for (int index = squad::kStarters; const SquadRow& row : subPlayers) row.show(squad::player(index++));
}

void SubstitutePlayersList::selectedSubPlayer(Object& row) {
  subPlayerClicked = std::stoi(row.name());
  object().get<PlayerSkillsManager>()->SetupValues();
  object().get<PlayerLineUpManager>()->showPanel(PlayerLineUpManager::Panel::Skills);
}

}  // namespace dunmarra
