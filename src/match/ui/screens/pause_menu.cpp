/*
 * Stops the clock, hides the HUD and swaps the match's sound for the menu's while the pause screen
 * is open. Resume undoes each of these steps, so a change to onStart needs its counterpart there.
 * Restart loads the match scene again, and quitting books a defeat and opens the end screen.
 */
#include "match/ui/screens/pause_menu.h"

#include "ads/ads.h"
#include "frontend/menu_manager.h"
#include "match/play/director/core_game.h"
#include "match/play/tags.h"
#include "platform/scene/scene.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

/// Only the final whistle stops the last minutes' loop, and this match will never hear it.
void silenceAbandonedMatch() {
  SoundEffectManager::instance().stopFinalTimeSound();
}

}  // namespace

void PauseMenuListener::onStart() {
  clock::setTimeScale(0);
  ads::raise(ads::Moment::OnPause);
  // Kept in a member, so that Resume can show the same object again.
  hud_ = scene::findWithTag(tags::kHud);
  if (hud_) hud_->setActive(false);
  SoundEffectManager::instance().stopMatchBackgroundSound();
  SoundEffectManager::instance().playMenuBackgroundSound();

  const CoreGame* game = scene::find<CoreGame>();
  // Without a running game the board shows 0 to 0.
  score->showScore(game ? game->score_local : 0, game ? game->score_visiting : 0);
}

void PauseMenuListener::ResumeButtonClicked() {
  clock::setTimeScale(1);
  SoundEffectManager::instance().stopMenuBackgroundSound();
  SoundEffectManager::instance().playMatchBackgroundSound();
  log::debug(" resume button clicked : {}", clock::timeScale());
  if (hud_) hud_->setActive(true);
  closeScreen();
}

void PauseMenuListener::RestartButtonClicked() {
  silenceAbandonedMatch();
  ControllerScript::LoadGamePlayScene();
}

void PauseMenuListener::AlertDialogConfirmButtonClicked() {
  log::debug("onclick Event recieved in button listener");
  QuitMatchConfirm();
}

// The winner and the score are set before the end screen opens, because that screen reads both. A
// player who quits while leading 3 to 0 still loses, and bookSingleMatch then pays no coins.
void PauseMenuListener::QuitMatchConfirm() {
  silenceAbandonedMatch();
  GameConstants::winner = GameConstants::Winner::AI;
  // Or the end screen would show the score of half time.
  if (const CoreGame* game = scene::find<CoreGame>()) game->publishScore();
  MenuManager::openMatchEnd();
  closeScreen();
}

void PauseMenuListener::MoreGamesButtonCLicked() {
  ads::raise(ads::Moment::OnMoreGames);
}

void PauseMenuListener::WatchVideo() {
  ads::raise(ads::Moment::OnRewarded);
}

}  // namespace dunmarra
