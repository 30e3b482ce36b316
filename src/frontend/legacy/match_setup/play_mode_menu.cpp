/*
 * Edits the round count and round length held in GameConstants, and shows the card of the current
 * mode. The buttons change only those static values; onFrame copies them to the labels, so a
 * button needs no refresh of its own.
 */
#include "frontend/legacy/match_setup/play_mode_menu.h"

#include "ads/ads.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

constexpr int kMostRounds = 3;
constexpr int kStepSeconds = 20;
constexpr int kMostSeconds = 180;

}  // namespace

void PlayModeSetting::onFrame() {
  roundLabel->setNumber(GameConstants::totRounds);
  timeLabel->setNumber(GameConstants::totTime);
}

void PlayModeSetting::RoundIncButtonClicked() {
  // With the check in RoundDecButtonClicked this keeps a count that starts between 1 and 3 within
  // that range.
  if (GameConstants::totRounds < kMostRounds) ++GameConstants::totRounds;
}

void PlayModeSetting::RoundDecButtonClicked() {
  if (GameConstants::totRounds > 1) --GameConstants::totRounds;
}

void PlayModeSetting::TimeIncButtonClicked() {
  // The limit is checked before the step, so multiples of 20 stop exactly on it: 160 becomes 180,
  // and 180 stays.
  if (GameConstants::totTime < kMostSeconds) GameConstants::totTime += kStepSeconds;
}

void PlayModeSetting::TimeDecButtonClicked() {
  if (GameConstants::totTime >= kStepSeconds) GameConstants::totTime -= kStepSeconds;
}

void PlayModeSetting::PlayButtonClicked() {
  ads::raise(ads::Moment::OnPlaying);
  ControllerScript::LoadGamePlayScene();
  closeScreen();
}

void ModeSelection::onCreate() {
  using enum GameConstants::GameMode;
  const GameConstants::GameMode mode = GameConstants::mode;
  // The cards are built hidden, so in any other mode none of them appears.
  if (mode != QUICK_MATCH && mode != SUDDEN_DEATH && mode != WORLDCUP) return;
  quickMode->setActive(mode == QUICK_MATCH);
  tournamentMode->setActive(mode == SUDDEN_DEATH);
  worldCupMode->setActive(mode == WORLDCUP);
}

}  // namespace dunmarra
