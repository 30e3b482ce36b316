/*
 * Books a finished league match and drives the match end and the final dialog. `bookLeagueMatch`
 * pays the coins and updates the table, then either moves on to the next match or lets
 * `FindWinner` close the league. The match end screen reads that outcome and goes on to the
 * celebration, to the main menu, or stays with its buttons. The league lives in static state, so
 * values must be read before the booking changes or resets them.
 */
#include "competitions/league/league_endings.h"

#include "ads/analytics/game_analytics_manager.h"
#include "competitions/league/league_menu.h"
#include "competitions/league/league_rules.h"
#include "competitions/shared/teams.h"
#include "frontend/achievements/achievement_manager.h"
#include "frontend/dialogs/dialogs.h"
#include "match/play/director/game_stats_script.h"
#include "match/ui/screens/result_page.h"
#include "platform/storage/transaction.h"
#include "state/result_due.h"

namespace dunmarra {
namespace {

using Game = GameConstants;

// In the order win, draw, defeat. A defeat has its own amount too.
constexpr PerResult kMatchCoins{Game::coinsEarnLeaguaeMatchWin, Game::coinsEarnLeaguaeMatchDraw,
                                Game::coinsEarnLeaguaeMatchLose};

/// After the last match: whether the user's team is among the leaders. The league ends, and a won one owes its prize.
bool FindWinner() {
  GameAnalyticsManager::SendCustomEvent("leaguae:win");
  log::debug("my selected team is {}", ControllerScript::team1);
  // Must come before the reset on the next line, since the winners are worked out from the teams
  // that the reset clears.
  const bool won = standings::includes(league::leaguaeWinnersF(Game::leaguaePlayingTeams), ownTeam());
  Game::leaguaeQuitAndResetStaticVariables();
  if (won) {
    constexpr auto kAchievement = AchievementManager::AchievementNames::WINLEAGUAE;
    if (!AchievementManager::IsAchievementUnlock(kAchievement)) AchievementManager::UnlockAchievement(kAchievement);
    // The prize is only noted as owed here; the final dialog is what pays it.
    stored::kLeaguePrizeDue.set(1);
  }
  return won;
}

}  // namespace

// Gives nothing while the league goes on, and after the last match whether the user won it.
std::optional<bool> bookLeagueMatch(result_due::Slot waitedIn) {
  Game::addCoins(kMatchCoins.of(Game::winner));
  league::assignleaguaePoints(Game::leaguaePlayingTeams, {ownTeam(), Game::leaguaeOppenentTeam}, Game::winner,
                              rng::rules());
  result_due::clear(waitedIn);
  // The counter holds the matches booked before this one. In a league of 9, a counter of 8 means
  // that this was the last. The points must already be assigned, as the final table decides the
  // winner.
  if (Game::leaguaeMatchNumber + 1 == Game::leaguaeTotalMatches) return FindWinner();

  GameAnalyticsManager::SendCustomEvent(fmt::format("leaguae:matchesplay:{}", Game::leaguaeMatchNumber));
  ++Game::leaguaeMatchNumber;
  Game::SaveleaguaeStaticVariablesValue();
  return std::nullopt;
}

void LeaguaeMatchEndMenuManager::onStart() {
  // Opened before the teams are read, so that it spans the whole booking.
  const Transaction wholeResult;
  // The match stays due, to be booked once the league reads again.
  if (!LeaguaeLevelsMenuManager::loadleaguaeTeams()) {
    closeScreen();
    return dialogs::tell(LeaguaeLevelsMenuManager::kUnreadable, [] { MenuManager::loadOn(MenuState::MAIN_MENU); });
  }
  // Read before the booking, which raises the counter or resets it with the league.
  const int match = Game::leaguaeMatchNumber + 1;
  showMatchNumber(match, Game::leaguaeTotalMatches);
  result->score->team1Name->setText(ownTeam());
  result->score->goalLabel->setText(
      fmt::format("{}-{}", GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals));
  offerNextMatch(true);

  const std::optional<bool> won = bookLeagueMatch();
  showEarned(Game::winner, kMatchCoins.of(Game::winner));
  // Asks whether there is an outcome at all, not whether it was a win.
  if (!won) return;
  // The league has just been reset, so there is neither a next match nor one to replay.
  nextMatchButton->destroy();
  restartButton->destroy();
  if (*won) {
    YouWon();
  } else {
    YouLose();
  }
}

void LeaguaeMatchEndMenuManager::nextMatchButtonClicked() {
  MenuManager::loadOn(MenuState::LEAGUAE_MENU);
}

void LeaguaeMatchEndMenuManager::restartButtonClicked() {
  static_assert(Game::coinsToRestartKnockoutMatch == 100, "the message names the price");
  dialogs::alertKeepingCoinWidget("100 coins will be deduct ");
}

// Both answers lead to the main menu: this one saves the league as it stands, the cancel button
// resets it.
void LeaguaeMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
  log::debug("onclick Event recieved in button listener");
  Game::SaveleaguaeStaticVariablesValue();
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

void LeaguaeMatchEndMenuManager::AlertDialogCancelButtonClicked() {
  Game::leaguaeQuitAndResetStaticVariables();
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

void LeaguaeMatchEndMenuManager::YouWon() {
  celebrate(MenuState::LEAGUAE_MENU);
}

void LeaguaeMatchEndMenuManager::YouLose() {
  MenuManager::loadOn(MenuState::MAIN_MENU);
}

// Passes a win without checking, unlike the ladder's dialog, because a lost league leaves through
// `YouLose` for the main menu.
void leaguageFinalDialogueListener::onStart() {
  award(true, Game::coinsToWinLeaguae, stored::kLeaguePrizeDue);
}

void leaguageFinalDialogueListener::resetCompetition() {
  Game::leaguaeQuitAndResetStaticVariables();
}

}  // namespace dunmarra
