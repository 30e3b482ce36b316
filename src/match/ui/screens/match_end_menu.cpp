/*
 * Settles a finished single match and answers the buttons of its end screen. As the screen starts,
 * bookSingleMatch turns the winner, the mode and the goal lead into wins, coins, stars and
 * challenge counts, and the shared MatchResult then shows the coins. The buttons leave the screen,
 * start the match again or raise an ad moment.
 */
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
#include "state/result_due.h"

namespace dunmarra {
namespace {

using Mode = GameConstants::GameMode;
using Winner = GameConstants::Winner;

constexpr int kThreeStarLead = 4;

// A lead of 4 or more gives 3 stars, 1 to 3 gives 2, and a draw gives 1.
int starsFor(int lead) {
  if (lead >= kThreeStarLead) return 3;
  return lead > 0 ? 2 : 1;
}

// A draw raises only the number played.
void countChallenge(bool won) {
  if (won) GameConstants::setTotalWinsChallenges(GameConstants::getTotalWinsChallenges() + 1);
  GameConstants::setTotalPlayedChallenges(GameConstants::getTotalPlayedChallenges() + 1);
}

// Used both to pay and to show the reward, so the two amounts agree.
int coinsFor(Winner winner) {
  switch (winner) {
    case Winner::PLAYER: return GameConstants::CoinsEarnQuickMatchWin;
    case Winner::DRAW: return GameConstants::coinsDrawMatch;
    case Winner::AI: break;
  }
  return 0;
}

}  // namespace

// Call it once per match, as each call pays and counts again. The stars stay 0 after a loss and
// outside the map, and a lost level is not completed.
int bookSingleMatch(int lead) {
  int stars = 0;
  // A draw counts among the matches won, too.
  if (GameConstants::winner != Winner::AI) {
    GameConstants::recordAMatchWon();
    GameConstants::addCoins(coinsFor(GameConstants::winner));
    if (GameConstants::mode == Mode::MAP) {
      stars = starsFor(lead);
      map_progress::completeLevel(GameConstants::MapLevelNo, stars);
    }
  }
  // Outside the check for a loss, so that a lost challenge still counts as played.
  if (GameConstants::mode == Mode::DAILY_CHALLENGE) countChallenge(GameConstants::winner == Winner::PLAYER);
  result_due::clear();
  return stars;
}

void MatchEndMenuScript::onStart() {
  // Lives until onStart returns, so the whole booking falls within it.
  const Transaction transaction;
  // Before the early return below, so that the stars are hidden in other modes after a loss too.
  stars->object().setActive(GameConstants::mode == Mode::MAP);
  const int earned = bookSingleMatch(GameStatsScript::ownTeamGoals - GameStatsScript::otherTeamGoals);
  // A loss pays nothing, so the header needs no refresh.
  if (GameConstants::winner == Winner::AI) return result->showReward("match loss", 0);

  result->showReward(GameConstants::winner == Winner::PLAYER ? "reward" : "draw ", coinsFor(GameConstants::winner));
  // A draw gets the confetti here as well; MatchResult turned it on for a win only.
  result->effects->setActive(true);
  HeaderMenuListener::refresh();
  if (GameConstants::mode == Mode::MAP) stars->setEarned(earned);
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
