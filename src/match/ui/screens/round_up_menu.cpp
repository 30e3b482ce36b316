/*
 * Shows the match's figures at a break and decides what Continue does next. onStart tells three
 * cases apart: half time, full time, and a game that ended early because of injuries. It stores
 * only whether it is half time, and continueButtonClicked later uses that to start the second half
 * or to go on to the line-up. The HUD is hidden meanwhile and comes back for the second half.
 */
#include "match/ui/screens/round_up_menu.h"

#include "ads/ads.h"
#include "match/play/director/game_stats_script.h"
#include "match/play/tags.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

using Stats = GameStatsScript;

/// Half time is at 45 and full time at 90, so any minute between them would do.
constexpr int kFirstFullTimeMinute = 70;
// The question needs more wins than this, so it can first come after the third.
constexpr int kWinsBeforeRating = 2;

// The spaces in these two are no-break spaces.
constexpr std::string_view kLostByInjuries =
    "You loosed. All of your players got injured, you are unable to continue match";
constexpr std::string_view kWonByInjuries =
    "You Win. Opposition team players are all injured and unable to continue match";

// Ignores the time scale, so the pulse goes on even while the clock stands still.
void pulseFigures(const theme::Comparison& figures) {
  for (const Handle<ui::Label>& label : {figures.ownLabel, figures.otherLabel}) {
    tween::scaleFrom(
        label->object(), {0.8F, 0.8F, 1},
        {.seconds = 0.5F, .ease = tween::Ease::OutBounce, .loop = tween::Loop::PingPong, .ignoreTimeScale = true});
  }
}

}  // namespace

void RoundUpMenuListener::onStart() {
  showFigures();
  SoundEffectManager& sound = SoundEffectManager::instance();
  sound.stopMatchBackgroundSound();
  sound.playWhislteSound();
  sound.playRoundUpSound();
  hud_ = scene::findWithTag(tags::kHud);
  if (hud_) hud_->setActive(false);

  coreGame_ = scene::find<CoreGame>();
  // Counts as false when no game is found.
  const bool gameOver = coreGame_ && coreGame_->gameOver;
  // Minute 45 in a running game is half time and minute 90 is not. A game that is over is never
  // half time, even in minute 30.
  isHalfTime_ = CoreGame::gameTime < kFirstFullTimeMinute && !gameOver;
  // Full time leaves the time scale as it is until Continue; the two other cases set it to 1 at
  // once.
  if (!isHalfTime_ && !gameOver) {
    currentRoundLabel->setKey("summary");
    pulseFigures(*goals);
    return ads::raise(ads::Moment::OnGameOver);
  }

  clock::setTimeScale(1);
  currentRoundLabel->setKey(gameOver ? "Game Over" : "half time");
  if (gameOver) announceInjuries();
  ads::raise(ads::Moment::OnHalfSummaryMenu);
}

void RoundUpMenuListener::showFigures() {
  score->showScore(Stats::ownTeamGoals, Stats::otherTeamGoals);
  goals->setValues(Stats::ownTeamGoals, Stats::otherTeamGoals);
  attacks->setValues(Stats::ownTeamAttacks, Stats::otherTeamAttacks);
  passes->setValues(Stats::ownTeamPasses, Stats::otherTeamPasses);
  deaths->setValues(Stats::totalOwnPlayerDeaths, Stats::totalOpponentDeaths);
}

void RoundUpMenuListener::announceInjuries() {
  pulseFigures(*deaths);
  // With 3 own players injured against 1 opponent, the text is the one for a defeat.
  status->setKey(Stats::totalOpponentDeaths < Stats::totalOwnPlayerDeaths ? kLostByInjuries : kWonByInjuries);
  status->object().setActive(true);
}

// isHalfTime_ was settled in onStart, so a later change of the match minute does not alter where
// this leads.
void RoundUpMenuListener::continueButtonClicked() {
  clock::setTimeScale(1);
  closeScreen();
  if (isHalfTime_) return startSecondHalf();

  ControllerScript::lineUpMenuCalled();
  // Someone who has already rated the app is not asked again.
  if (GameConstants::totalNumberOfMatchesWon() > kWinsBeforeRating && !ControllerScript::hasUserRatedApp()) {
    ads::promptRateMenu();
  }
  log::debug("game mode is {}", static_cast<int>(GameModeManager::mode));
}

// The game is set up for the half before the HUD returns. The whistle blows here as it did when
// the summary opened.
void RoundUpMenuListener::startSecondHalf() {
  if (coreGame_) coreGame_->SetupGameAfterHalf();
  if (hud_) hud_->setActive(true);
  SoundEffectManager& sound = SoundEffectManager::instance();
  sound.stopMenuBackgroundSound();
  sound.playMatchBackgroundSound();
  sound.playWhislteSound();
}

}  // namespace dunmarra
