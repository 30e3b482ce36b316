/*
 * Writes the score and the team names into labels, and opens the pause menu. ScoreHUD looks up the
 * match and its label once and then rewrites the text in every late frame. HudScript takes its
 * role from its object's name, which must therefore be set before onStart.
 */
#include "match/ui/hud/hud_labels.h"

#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/names.h"

namespace dunmarra {

void ScoreHUD::onStart() {
  inGame_ = scene::find<CoreGame>();
  label_ = object().get<ui::Label>();
}

void ScoreHUD::onLateFrame() {
  label_->setText(fmt::format("{} - {}", inGame_->score_local, inGame_->score_visiting));
}

void HudScript::onStart() {
  GameConstants::loadMySelectedTeam();
  if (object().name() == "Team1Name") {
    object().get<ui::Label>()->setText(GameConstants::getClubName());
  } else if (object().name() == "Team2Name") {
    object().get<ui::Label>()->setText(ControllerScript::getTeamNameInt(ControllerScript::team2));
  }
}

void HudScript::onTap() {
  // A tap on a team's name does nothing, nor does one while time is stopped.
  if (object().name() != "PauseButton" || clock::timeScale() <= 0) return;
  // As the HUD's own pause button: not in a break.
  if (const CoreGame* game = scene::find<CoreGame>(); game && game->isBreak()) return;
  scene::instantiate(templates::kPauseMenu);
}

}  // namespace dunmarra
