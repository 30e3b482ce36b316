/*
 * Checks the screens around a match: the end screen with its pay and stars, the pause menu and its
 * ways out, the dialog for removing ads, and the round-up. Results and modes are passed to the
 * screens through static fields, so a test sets these first, then opens the screen or loads the
 * match, and then reads the coins, stars and texts. `openEndScreen` and `pauseMatch` do that
 * groundwork for the tests of their kind.
 */
#include <gtest/gtest.h>

#include "match/legacy/screens/remove_ads_dialog.h"
#include "match/play/director/core_game.h"
#include "match/play/director/game_stats_script.h"
#include "match/play/director/scorer_time_hud.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "playtest/audit.h"
#include "playtest/driver.h"
#include "playtest/view.h"
#include "state/game_constants.h"
#include "state/map_progress.h"
#include "state/names.h"
#include "support/harness.h"
#include "support/power_cuts.h"

namespace dunmarra {
namespace {

using Mode = GameConstants::GameMode;
using enum GameConstants::Winner;
using playtest::showsText;

// The result has to be in the static fields before the screen is created. Every screen opened this
// way must also pass the audit with no findings.
void openEndScreen(Mode mode, GameConstants::Winner winner, int ownGoals, int otherGoals) {
  GameConstants::mode = mode;
  GameConstants::winner = winner;
  GameStatsScript::ownTeamGoals = ownGoals;
  GameStatsScript::otherTeamGoals = otherGoals;
  Object& screen = scene::instantiate(templates::kQuickMatchEndMenuManager);
  test::wait(2);
  EXPECT_EQ(playtest::auditAll(), std::vector<std::string>{});
  screen.destroy();
}

// Returns a paused match that the user leads 2 - 0. The goals are written to the game only, not to
// `GameStatsScript`, so a screen that shows 2 - 0 must have got it from the match. The reference
// belongs to the scene loaded here and ends with it.
CoreGame& pauseMatch(Mode mode) {
  GameConstants::mode = mode;
  test::loadScene(scenes::kFootballMatch);
  playtest::tap("disableMe");
  CoreGame& game = *scene::find<CoreGame>();
  game.score_local = 2;
  playtest::tap("pauseButtonClicked");
  return game;
}

TEST(MatchEnd, PaysAndGivesStarsByTheResult) {
  // A lead of three goals, 4 - 1, still gives two stars, and a lead of four, 5 - 1, gives three. A
  // draw pays 10 coins and raises the count of matches won, while a defeat changes nothing.
  const struct {
    GameConstants::Winner winner;
    int own, other, coins, wins, stars;
  } cases[]{{PLAYER, 1, 0, 100, 1, 2},
            {PLAYER, 4, 1, 100, 1, 2},
            {PLAYER, 5, 1, 100, 1, 3},
            {DRAW, 2, 2, 10, 1, 1},
            {AI, 0, 1, 0, 0, 0}};
  for (const auto& match : cases) {
    // A new level for each case, so that stars from an earlier row cannot be taken for this one's.
    SCOPED_TRACE(++GameConstants::MapLevelNo);
    const int coins = GameConstants::getCoins();
    const int wins = GameConstants::totalNumberOfMatchesWon();
    openEndScreen(Mode::MAP, match.winner, match.own, match.other);
    EXPECT_EQ(GameConstants::getCoins() - coins, match.coins);
    EXPECT_EQ(GameConstants::totalNumberOfMatchesWon() - wins, match.wins);
    EXPECT_EQ(map_progress::stars(GameConstants::MapLevelNo), match.stars);
    test::tick();
  }
}

TEST(MatchEnd, AChallengeIsCountedWholeOrNotAtAllAndGivesNoStars) {
  GameConstants::MapLevelNo = 2;
  const auto describe = [] {
    return fmt::format("{} coins, {} of {}", GameConstants::getCoins(), GameConstants::getTotalWinsChallenges(),
                       GameConstants::getTotalPlayedChallenges());
  };
  // Wherever the power fails, either nothing of the challenge is stored or all of it: 200 coins
  // with 0 of 0, or 300 with 1 of 1.
  EXPECT_EQ(test::foundAfterPowerCuts([] { openEndScreen(Mode::DAILY_CHALLENGE, PLAYER, 1, 0); }, describe),
            (std::vector<std::string>{"200 coins, 0 of 0", "300 coins, 1 of 1"}));
  // The draw adds 10 coins and one challenge played but none won, unlike a drawn map match, which
  // counts among the wins.
  openEndScreen(Mode::DAILY_CHALLENGE, DRAW, 1, 1);
  EXPECT_EQ(describe(), "310 coins, 1 of 2");
  EXPECT_EQ(map_progress::stars(2), 0);
}

TEST(Pause, QuittingWhileAheadIsALossOnTheTrueScore) {
  pauseMatch(Mode::QUICK_MATCH);
  EXPECT_EQ(clock::timeScale(), 0);
  playtest::tap("EndMatchButtonClicked");
  test::wait(1);
  EXPECT_TRUE(showsText("match loss") && showsText("2 - 0"));
  // 200 is the amount a fresh game starts with, so quitting neither paid nor cost anything.
  EXPECT_EQ(GameConstants::getCoins(), 200);

  playtest::tap("RestartButtonClicked");
  test::wait(1);
  EXPECT_EQ(scene::name(), scenes::kNewscene);
  EXPECT_EQ(clock::timeScale(), 1);
}

TEST(Pause, QuittingTheTutorialMatchGoesToTheMainMenu) {
  pauseMatch(Mode::TUTORIAL);
  playtest::tap("EndMatchButtonClicked");
  test::wait(1);
  EXPECT_EQ(scene::name(), scenes::kMainMenuScene);
  EXPECT_EQ(clock::timeScale(), 1);
  EXPECT_EQ(GameConstants::getCoins(), 200);
}

TEST(Pause, StaysClosedInTheBreaks) {
  for (const bool fullTime : {false, true}) {
    CoreGame& game = pauseMatch(Mode::QUICK_MATCH);
    playtest::tap("ResumeButtonClicked");
    game.half = fullTime ? CoreGame::Half::Second : CoreGame::Half::First;
    // Set before the kick-off pass, so that the break falls due as soon as play begins.
    game.scorerTime->timeMatch = (fullTime ? 90 : 45) * ScorerTimeHUD::kUnitsPerMinute;
    playtest::tap("pass");
    ASSERT_TRUE(playtest::waitUntil([&] { return game.GetState() == Director::InGameState::BREAK_TIME; }, 1));
    playtest::tap("pauseButtonClicked");
    EXPECT_FALSE(scene::isOpen(templates::kPauseMenu)) << (fullTime ? "full time" : "half time");
    // The time scale is global, so it is put back before the next match is loaded.
    clock::setTimeScale(1);
  }
}

TEST(RemoveAdsDialog, LeavesThePaymentToTheStoreAndGoesOnToTheRoundUp) {
  scene::instantiate(templates::kRemoveBreakTimeVideoDialog);
  test::wait(1);
  EXPECT_EQ(clock::timeScale(), 0);
  // Confirming only asks for the purchase. The dialog stays until the success callback below
  // arrives, and that opens the round-up.
  playtest::tap("confirmPurchaseButtonClicked");
  EXPECT_TRUE(scene::isOpen(templates::kRemoveBreakTimeVideoDialog));
  EXPECT_FALSE(scene::isOpen(templates::kSummaryMenu));

  scene::find<RemoveBreakTimeVideoDialogListener>()->InappPurchaseSuccessfull(GameConstants::INAPPKEY_REMOVEADS);
  test::tick();
  EXPECT_TRUE(scene::isOpen(templates::kSummaryMenu));
  EXPECT_FALSE(scene::isOpen(templates::kRemoveBreakTimeVideoDialog));
  EXPECT_EQ(clock::timeScale(), 1);
  // The fallback is 1, so a 0 can only have been stored.
  EXPECT_EQ(prefs::getInt("ADS_KEY", 1), 0);
}

TEST(Pause, LeavingInTheLastMinutesEndsTheirChant) {
  const auto chanting = [] {
    return std::ranges::any_of(scene::findAll<AudioSource>(), [](const auto& source) {
      return source->object().name() == "finalTimeSound" && source->isPlaying();
    });
  };
  for (const char* wayOut : {"EndMatchButtonClicked", "RestartButtonClicked"}) {
    CoreGame& game = pauseMatch(Mode::QUICK_MATCH);
    game.half = CoreGame::Half::Second;
    game.scorerTime->timeMatch = 82 * ScorerTimeHUD::kUnitsPerMinute;
    playtest::tap("ResumeButtonClicked");
    playtest::tap("pass");
    // The chant must be heard first, or its absence at the end would prove nothing.
    ASSERT_TRUE(playtest::waitUntil(chanting, 1));
    playtest::tap("pauseButtonClicked");
    playtest::tap(wayOut);
    test::wait(1);
    EXPECT_FALSE(chanting()) << wayOut;
    clock::setTimeScale(1);
  }
}

TEST(RoundUp, IsHalfTimeUpToMinute69) {
  for (const auto& [minute, title] : {std::pair{69, "half time"}, {70, "summary"}}) {
    CoreGame::gameTime = minute;
    Object& screen = scene::instantiate(templates::kSummaryMenu);
    test::wait(1);
    EXPECT_TRUE(showsText(title)) << minute;
    screen.destroy();
  }
}

}  // namespace
}  // namespace dunmarra
