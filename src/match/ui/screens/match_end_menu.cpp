#include "match/ui/screens/match_end_menu.h"

#include "ads/ads.h"
#include "frontend/header/header_menu.h"
#include "frontend/menu_manager.h"
#include "match/play/director/game_stats_script.h"
#include "platform/storage/transaction.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_mode_manager.h"
#include "state/map_progress.h"

namespace dunmarra {
namespace {

using Mode = GameConstants::GameMode;
using Winner = GameConstants::Winner;

constexpr int kThreeStarLead = 4;

int starsFor(int lead) {
  if (lead >= kThreeStarLead) return 3;
  return lead > 0 ? 2 : 1;
}

void countChallenge(bool won) {
  if (won) GameConstants::setTotalWinsChallenges(GameConstants::getTotalWinsChallenges() + 1);
  GameConstants::setTotalPlayedChallenges(GameConstants::getTotalPlayedChallenges() + 1);
}

}  // namespace

void MatchEndMenuScript::onStart() {
  const Transaction transaction;
  stars->object().setActive(GameConstants::mode == Mode::MAP);
  switch (GameConstants::winner) {
    case Winner::PLAYER: reward("reward", GameConstants::CoinsEarnQuickMatchWin); break;
    case Winner::DRAW: reward("draw ", GameConstants::coinsDrawMatch); break;
    case Winner::AI: result->showReward("match loss", 0); break;
  }
  if (GameConstants::mode == Mode::DAILY_CHALLENGE) countChallenge(GameConstants::winner == Winner::PLAYER);
}

/// A draw counts among the matches won, too.
void MatchEndMenuScript::reward(std::string_view verdict, int coins) {
  result->showReward(verdict, coins);
  result->effects->setActive(true);
  GameConstants::recordAMatchWon();
  GameConstants::addCoins(coins);
  HeaderMenuListener::refresh();

  if (GameConstants::mode != Mode::MAP) return;
  const int earned = starsFor(GameStatsScript::ownTeamGoals - GameStatsScript::otherTeamGoals);
  stars->setEarned(earned);
  map_progress::completeLevel(GameConstants::MapLevelNo, earned);
}

void MatchEndMenuScript::ResumeButtonClicked() {
  using enum GameModeManager::GameMode;
  if (GameModeManager::mode == QUICK_MATCH || GameModeManager::mode == DAILY_CHALLENGE) {
    QuitMatch();
  } else {
    MenuManager::loadMap();
  }
  closeScreen();
}

void MatchEndMenuScript::QuitMatch() {
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

void MatchEndMenuScript::RestartButtonClicked() {
  ControllerScript::LoadGamePlayScene();
}

void MatchEndMenuScript::MoreGamesButtonCLicked() {
  ads::raise(ads::Moment::OnMoreGames);
}

void MatchEndMenuScript::WatchVideo() {
  ads::raise(ads::Moment::OnRewarded);
}

}  // namespace dunmarra
