/*
 * Puts the cup, the league and the ladder through power cuts, spoiled saves and unreadable files,
 * and checks that a match and its coins are booked together and once. Helpers win a match by
 * setting its result, open the screen that books it, and describe in one line what storage then
 * holds. The descriptions found after cuts are compared as a list, so a half-booked match shows as
 * an extra entry. Static variables outlast scenes, so helpers reload or clear them before they
 * describe a table.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "competitions/league/league_menu.h"
#include "competitions/results_left.h"
#include "competitions/world_cup/cup_progress.h"
#include "competitions/world_cup/knock_outs_menu.h"
#include "frontend/dialogs/dialog_listeners.h"
#include "platform/base/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/storage/transaction.h"
#include "playtest/driver.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/result_due.h"
#include "state/stored.h"
#include "support/faults.h"
#include "support/harness.h"
#include "support/power_cuts.h"

namespace dunmarra {
namespace {

using Game = GameConstants;
using testing::ElementsAre;

// The ticks let the screen do its work, which for an end screen includes booking the match.
void open(std::string_view path) {
  scene::instantiate(path);
  test::tick(2);
}

/// Plays the competition's next match up to the final whistle.
void winNextMatch(Game::GameMode mode, std::string_view screen) {
  stored::kReachedMainMenu.save(1);
  test::loadScene(scenes::kMainMenuScene);
  Game::mode = mode;
  open(screen);
  playtest::tap("nextButtonClicked");
  // No match is simulated: the tap sets it up and the result is written in afterwards. The caller
  // opens the end screen that books it.
  Game::winner = Winner::PLAYER;
}

/// What restarts find if the power goes while that screen opens.
std::vector<std::string> cutWhileOpening(std::string_view screen, const std::function<std::string()>& describe) {
  return test::foundAfterPowerCuts([screen] { open(screen); }, describe);
}

std::vector<std::string> cutWhilePayingForAReplay(const std::function<std::string()>& describe) {
  // Asked before the cuts begin, since only the confirmation pays.
  playtest::tap("restartButtonClicked");
  return test::foundAfterPowerCuts([] { playtest::tap("okButtonClicked"); }, describe);
}

std::string summary(int counter, const auto& table) {
  // Each match adds two points in total, by a win or by two draws, so a full round gives 8 in the
  // cup's four matches and 10 in the league's five.
  int points = 0;
  for (const auto& row : table) points += row.pointss;
  const auto met = std::ranges::count_if(table, [](const auto& row) { return row.alreadyPlayedWithHost; });
  return fmt::format("played {}, met {}, points {}, coins {}", counter, met, points, Game::getCoins());
}

std::string storedCup() {
  // Loading first makes the counters and the table come from storage rather than from the match
  // just played.
  EXPECT_TRUE(cup::loadtournamentTeams());
  return summary(Game::wcMatchNumber + Game::wcknockoutMatch, Game::wcPlayingTeams) +
         (stored::kWorldCupPrizeDue.isOn() ? ", prize due" : "");
}

std::string storedLeague() {
  // Emptied first, so that a value left in memory cannot pass for a stored one.
  Game::leaguaePlayingTeams.clear();
  Game::leaguaeMatchNumber = 0;
  Game::LoadleaguaeStaticVariablesValue();
  return summary(Game::leaguaeMatchNumber, Game::leaguaePlayingTeams) +
         (stored::kLeaguePrizeDue.isOn() ? ", prize due" : "");
}

std::string storedLadder() {
  return fmt::format("step {}, wins {}, coins {}{}", stored::kLadderStep.get(), Game::totalNumberOfMatchesWon(),
                     Game::getCoins(), stored::kLadderPrizeDue.isOn() ? ", prize due" : "");
}

TEST(PowerCut, AGroupMatchAndItsReplayCountWhollyOrNotAtAll) {
  winNextMatch(Game::GameMode::WORLDCUP, templates::kWcGroupStage);
  const std::string played = "played 1, met 1, points 8, coins 210";
  EXPECT_THAT(cutWhileOpening(templates::kWCMatchEndMenuManager, storedCup),
              ElementsAre("played 0, met 0, points 0, coins 200", played));
  // The replay takes back the match and costs 100, while the 10 coins that the match earned stay:
  // 210 becomes 110.
  EXPECT_THAT(cutWhilePayingForAReplay(storedCup), ElementsAre(played, "played 0, met 0, points 0, coins 110"));
}

TEST(PowerCut, ALostFinalStillPaysItsConsolationOnce) {
  EXPECT_TRUE(cup::loadtournamentTeams());
  // Three group matches and the semi-final are behind, so the next one is the final.
  Game::wcMatchNumber = 3;
  Game::wcknockoutMatch = 1;
  Game::winningTeamName = "RMD";
  Game::wcSavetournamentStaticVariablesValue();
  winNextMatch(Game::GameMode::WORLDCUP, templates::kWcKnockOuts);
  Game::winner = Winner::AI;

  const std::string due = "played 5, met 0, points 0, coins 200, prize due";
  const std::string paid = "played 5, met 0, points 0, coins 300";
  EXPECT_THAT(cutWhileOpening(templates::kWCMatchEndMenuManager, storedCup),
              ElementsAre("played 4, met 0, points 0, coins 200", due));
  // The end screen only notes the prize as due. The next cup screen pays 100 and clears the note
  // in one step, and another cup screen after that pays nothing more.
  EXPECT_THAT(cutWhileOpening(templates::kWcGroupStage, storedCup), ElementsAre(due, paid));
  EXPECT_THAT(cutWhileOpening(templates::kWcKnockOuts, storedCup), ElementsAre(paid));
}

TEST(PowerCut, ALeagueMatchAndTheTitleCountWhollyOrNotAtAll) {
  winNextMatch(Game::GameMode::LEAGUE, templates::kLeaguaeLevelsMenu);
  EXPECT_THAT(cutWhileOpening(templates::kMatchEndMenuLeaguae, storedLeague),
              ElementsAre("played 0, met 0, points 0, coins 200", "played 1, met 1, points 10, coins 350"));

  stored::kLeagueMatches.save(8);
  winNextMatch(Game::GameMode::LEAGUE, templates::kLeaguaeLevelsMenu);
  // The ninth match ends the season: its 150 coins arrive, the counter and the table start anew
  // and the prize is due, together. The table says one team met because only the counter was moved
  // to 8.
  EXPECT_THAT(cutWhileOpening(templates::kMatchEndMenuLeaguae, storedLeague),
              ElementsAre("played 8, met 1, points 10, coins 350", "played 0, met 0, points 0, coins 500, prize due"));
}

TEST(PowerCut, ALadderStepItsReplayAndThePrizeCountWhollyOrNotAtAll) {
  winNextMatch(Game::GameMode::SUDDEN_DEATH, templates::kSuddenDeathTournament);
  EXPECT_THAT(cutWhileOpening(templates::kKOMatchEndMenuManager, storedLadder),
              ElementsAre("step 1, wins 0, coins 200", "step 2, wins 1, coins 300"));
  // The replay steps back from 2 to 1 and costs 100, but the count of wins keeps the match.
  EXPECT_THAT(cutWhilePayingForAReplay(storedLadder),
              ElementsAre("step 2, wins 1, coins 300", "step 1, wins 1, coins 200"));

  playtest::wait(1);
  stored::kLadderStep.save(8);
  open(templates::kKOMatchEndMenuManager);
  // The wait is part of the step, so cuts also fall in what the screen does after it has opened.
  const auto comeBack = [] {
    open(templates::kSuddenDeathTournament);
    playtest::wait(1);
  };
  EXPECT_THAT(test::foundAfterPowerCuts(comeBack, storedLadder),
              ElementsAre("step 9, wins 2, coins 300, prize due", "step 9, wins 2, coins 400"));
}

TEST(StoredCompetitions, CountersOutOfRangeAreBroughtBackIntoIt) {
  EXPECT_TRUE(cup::loadtournamentTeams());
  Game::wcSavetournamentStaticVariablesValue();
  EXPECT_TRUE(LeaguaeLevelsMenuManager::loadleaguaeTeams());
  Game::SaveleaguaeStaticVariablesValue();
  // 10 lies just above the ladder's highest step of 9 and beyond the other three limits.
  for (const int value : {std::numeric_limits<int>::min(), -1, 10, std::numeric_limits<int>::max()}) {
    for (const std::string_view screen :
         {templates::kCareerMenu, templates::kWcGroupStage, templates::kWcKnockOuts, templates::kWCMatchEndMenuManager,
          templates::kLeaguaeLevelsMenu, templates::kSuddenDeathTournament, templates::kKOMatchEndMenuManager}) {
      for (const stored::Int& counter : {stored::kWorldCupGroupMatches, stored::kWorldCupKnockOutMatches,
                                         stored::kLeagueMatches, stored::kLadderStep}) {
        // Spoiled again for each screen, as the one before may have stored corrected values.
        counter.set(value);
      }
      open(screen);
    }
    // Both values that are too high come back to the same limits. The end screens are among those
    // opened, so the counters compared here are what is left after those have run too.
    EXPECT_EQ(
        std::tuple(Game::wcMatchNumber, Game::wcknockoutMatch, Game::leaguaeMatchNumber, Game::suddenDeathMatchNumber),
        value < 0 ? std::tuple(1, 0, 0, 2) : std::tuple(3, 2, 8, 9));
  }
}

TEST(StoredCompetitions, ATableThatTheTeamCannotGoOnWithIsDrawnAfreshAndStaysPaid) {
  // An unknown name, a team that stands twice, impossible points and a missing row are the four
  // ways.
  const auto spoil = [](auto& table, int way) {
    if (way == 0) table[2].name = "../XYZ";
    if (way == 1) table[2].name = table[3].name;
    if (way == 2) table[2].pointss = std::numeric_limits<int>::max();
    if (way == 3) table.pop_back();
  };
  Game::wcUnlock(1);
  EXPECT_TRUE(cup::loadtournamentTeams());
  EXPECT_TRUE(LeaguaeLevelsMenuManager::loadleaguaeTeams());
  for (int way = 0; way < 4; ++way) {
    spoil(Game::wcPlayingTeams, way);
    spoil(Game::leaguaePlayingTeams, way);
    Game::wcMatchNumber = Game::leaguaeMatchNumber = 2;
    Game::wcSavetournamentStaticVariablesValue();
    Game::SaveleaguaeStaticVariablesValue();

    EXPECT_TRUE(cup::loadtournamentTeams());
    EXPECT_TRUE(LeaguaeLevelsMenuManager::loadleaguaeTeams());
    // The cup's draw is fixed for a team and can be compared whole; the league's is random, so
    // only its counter is checked.
    EXPECT_EQ(Game::wcPlayingTeams, cup::tournamentRandomTeamSelection("RMD")) << way;
    EXPECT_EQ(Game::wcMatchNumber + Game::leaguaeMatchNumber, 0) << way;
  }
  EXPECT_EQ(Game::isWC_Unlocked(), 1);
}

TEST(StoredCompetitions, ATableDrawnForTheTeamThatWasOwnBeforeIsReadAsItStands) {
  EXPECT_TRUE(cup::loadtournamentTeams());
  EXPECT_TRUE(LeaguaeLevelsMenuManager::loadleaguaeTeams());
  Game::wcMatchNumber = Game::leaguaeMatchNumber = 2;
  Game::wcSavetournamentStaticVariablesValue();
  Game::SaveleaguaeStaticVariablesValue();
  // Copies, since the loads below fill the same static tables.
  const auto cup = Game::wcPlayingTeams;
  const auto league = Game::leaguaePlayingTeams;

  ControllerScript::team1Name = "BYN";
  GameConstants::saveMySelectedTeam();
  EXPECT_TRUE(cup::loadtournamentTeams());
  EXPECT_TRUE(LeaguaeLevelsMenuManager::loadleaguaeTeams());
  EXPECT_EQ(Game::wcPlayingTeams, cup);
  EXPECT_EQ(Game::leaguaePlayingTeams, league);
  EXPECT_EQ(Game::wcMatchNumber + Game::leaguaeMatchNumber, 4);
}

TEST(StoredCompetitions, EveryOpeningOfTheKnockOutsAddsItsPlacesAndTheFirstOnesAreShown) {
  const auto shown = [] {
    open(templates::kWcKnockOuts);
    const auto& screen = *scene::find<wcKnockOutStage>();
    std::string places;
    for (const auto& place : screen.semiFinalist) places += place->code->text() + " ";
    for (const auto& place : screen.Finalist) places += place->code->text() + " ";
    places += screen.Winner ? screen.Winner->code->text() : "";
    // The screen goes before the next opening, so that find cannot return the old one.
    scene::find<wcKnockOutStage>()->object().destroy();
    test::tick();
    return fmt::format("{} / {} rows, {} final rows", places, Game::wcSFTeams.size(), Game::wcFinalTeams.size());
  };
  const auto after = [](int knockOutMatches, std::string_view lastWinner) {
    Game::wcknockoutMatch = knockOutMatches;
    Game::winningTeamName = lastWinner;
    Game::wcSavetournamentStaticVariablesValue();
  };
  EXPECT_TRUE(cup::loadtournamentTeams());
  Game::wcMatchNumber = 3;
  after(0, "");
  // The three spaces are the one after MNO and one for each blank finalist.
  EXPECT_EQ(shown(), "RMD BAR LCS MNO   Winner / 4 rows, 0 final rows");
  shown();
  // Each opening adds four rows, also the one above whose text is not looked at: 4, 8, 12.
  EXPECT_EQ(shown(), "RMD BAR LCS MNO   Winner / 12 rows, 0 final rows");

  after(1, "RMD");
  EXPECT_EQ(shown(), "RMD BAR LCS MNO RMD MNO Winner / 16 rows, 2 final rows");
  // A lost final appends its own pair, but the finalists stay those of the semi-finals.
  after(2, "MNO");
  EXPECT_EQ(shown(), "RMD BAR LCS MNO RMD MNO MNO / 20 rows, 4 final rows");
  EXPECT_TRUE(cup::loadtournamentTeams());
  // After a reload the third final row, the first of the later pair, is MNO, while the screen
  // still shows RMD and MNO from the first pair.
  EXPECT_EQ(Game::wcFinalTeams[2].name, "MNO");
  EXPECT_EQ(shown(), "RMD BAR LCS MNO RMD MNO MNO / 24 rows, 6 final rows");
}

/// Every file of the data folder, as the disk has it.
std::string dataFolderAsItStands() {
  // Names and contents go into one text, so a file that is added, removed or changed makes it
  // differ.
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(paths::dataFolder())) {
    std::stringstream bytes;
    bytes << std::ifstream(entry.path()).rdbuf();
    all += entry.path().filename().string() + ": " + bytes.str() + "\n";
  }
  return all;
}

/// Nothing of the competitions is in memory as the game starts.
void startASession() {
  // Only memory is emptied. Storage stays as it is, so what a test reads afterwards was loaded.
  for (auto* table : {&Game::wcPlayingTeams, &Game::wcSFTeams, &Game::wcFinalTeams}) table->clear();
  Game::leaguaePlayingTeams.clear();
  Game::wcMatchNumber = Game::wcknockoutMatch = Game::leaguaeMatchNumber = 0;
}

std::string_view toldNow() {
  // With no alert open the text is empty, so a description left over from an earlier alert does
  // not count.
  return scene::isOpen(templates::kAlertDialog) ? std::string_view(AlertDialogManager::descriptionText) : "";
}

TEST(UnreadableSave, NothingOnItIsPlayedPaidOrWrittenOverUntilItReadsAndThenAllIsAsItWas) {
  // One match of each competition is booked first, so that there is progress to lose.
  winNextMatch(Game::GameMode::WORLDCUP, templates::kWcGroupStage);
  open(templates::kWCMatchEndMenuManager);
  winNextMatch(Game::GameMode::LEAGUE, templates::kLeaguaeLevelsMenu);
  open(templates::kMatchEndMenuLeaguae);

  struct Competition {
    Game::GameMode mode;
    std::string_view file;
    std::vector<std::string_view> screens;
    std::string_view endScreen;
    std::string_view told;
    std::string_view playedKey;
    int coins;
  };
  const std::vector<Competition> competitions{
      {Game::GameMode::WORLDCUP,
       "/wcTeamInfo.dat",
       {templates::kWcGroupStage, templates::kWcKnockOuts},
       templates::kWCMatchEndMenuManager,
       cup::kUnreadable,
       "wcMatchNumber",
       10},
      {Game::GameMode::WORLDCUP,
       "/wcfinalTeamInfo.dat",
       {templates::kWcKnockOuts, templates::kWcGroupStage},
       templates::kWCMatchEndMenuManager,
       cup::kUnreadable,
       "wcMatchNumber",
       10},
      {Game::GameMode::LEAGUE,
       "/saveleaguage.dat",
       {templates::kLeaguaeLevelsMenu},
       templates::kMatchEndMenuLeaguae,
       LeaguaeLevelsMenuManager::kUnreadable,
       "leaguaeMatchNumber",
       150},
  };
  for (const Competition& competition : competitions) {
    const auto& [mode, file, screens, endScreen, told, playedKey, coins] = competition;
    // A match of it ended at its whistle in the last run of the game.
    Game::mode = mode;
    Game::winner = Winner::PLAYER;
    result_due::keep();
    prefs::save();
    const int coinsBefore = Game::getCoins();
    const int playedBefore = prefs::getInt(playedKey);
    // Taken after the save, so that the due result belongs to the state that must not change.
    const std::string before = dataFolderAsItStands();

    startASession();
    test::failReadsOf(paths::dataFolder() + std::string(file));
    // The start tries to book the result and finds the file unreadable; the result must stay due.
    bookResultLeftAtWhistle();
    test::loadScene(scenes::kMainMenuScene);
    for (const std::string_view screen : screens) {
      open(screen);
      // Both cup screens refuse, whichever of the two cup files fails.
      EXPECT_FALSE(scene::isOpen(screen)) << file;
      EXPECT_EQ(toldNow(), told) << file;
      playtest::tap("okButtonClicked");
    }
    open(endScreen);
    EXPECT_EQ(toldNow(), told) << file;
    playtest::tap("okButtonClicked");
    playtest::wait(1);
    EXPECT_EQ(scene::name(), scenes::kMainMenuScene) << file;
    EXPECT_EQ(Game::getCoins(), coinsBefore) << file;
    EXPECT_EQ(dataFolderAsItStands(), before) << file;

    test::failReadsOf("");
    startASession();
    bookResultLeftAtWhistle();
    // The due result survived the failed start: a win is worth 10 coins in the cup and 150 in the
    // league, and it counts one match played.
    EXPECT_EQ(Game::getCoins(), coinsBefore + coins) << file << ": booked once, when it reads again";
    test::loadScene(scenes::kMainMenuScene);
    open(screens.front());
    EXPECT_TRUE(scene::isOpen(screens.front())) << file;
    EXPECT_EQ(prefs::getInt(playedKey), playedBefore + 1) << file;
  }
}

/// The final whistle of a match of `mode`, as the match keeps it.
void whistle(Game::GameMode mode, GameModeManager::GameMode fineMode) {
  // Open until the function ends, so what is stored here is kept together or not at all.
  const Transaction result;
  GameModeManager::setModes(mode, fineMode);
  Game::winner = Winner::PLAYER;
  result_due::keep();
}

/// A competition's match whose end screen finds the competition's file unreadable, and leaves the match due.
void leaveDueUnread(Game::GameMode mode, std::string_view menu, std::string_view endScreen, std::string_view file) {
  winNextMatch(mode, menu);
  // Reads fail only from here on, as the menu had to open to set up the match. They still fail
  // when this returns, and the caller ends that.
  test::failReadsOf(paths::dataFolder() + std::string(file));
  whistle(mode,
          mode == Game::GameMode::LEAGUE ? GameModeManager::GameMode::LEAGUE : GameModeManager::GameMode::WORLDCUP);
  open(endScreen);
  EXPECT_NE(toldNow(), "") << file;
  playtest::tap("okButtonClicked");
  playtest::wait(1);
}

/// What the next start books, and what the two competitions then hold.
std::string bookedAtTheNextStart() {
  startASession();
  bookResultLeftAtWhistle();
  return "cup " + storedCup() + " / league " + storedLeague();
}

TEST(UnreadableSave, AMatchThatWaitsForItsFileIsBookedOnceItReadsWhateverIsPlayedMeanwhile) {
  leaveDueUnread(Game::GameMode::WORLDCUP, templates::kWcGroupStage, templates::kWCMatchEndMenuManager,
                 "/wcTeamInfo.dat");
  leaveDueUnread(Game::GameMode::LEAGUE, templates::kLeaguaeLevelsMenu, templates::kMatchEndMenuLeaguae,
                 "/saveleaguage.dat");
  ASSERT_EQ(Game::getCoins(), 200) << "neither is paid while it waits";

  // A quick match is played while both wait; a power cut may come at any step of its whistle and its end screen.
  const auto quickMatch = [] {
    whistle(Game::GameMode::QUICK_MATCH, GameModeManager::GameMode::QUICK_MATCH);
    open(templates::kQuickMatchEndMenuManager);
  };
  const auto afterwards = [] {
    test::failReadsOf("");
    return bookedAtTheNextStart();
  };
  const std::string cupBooked = "cup played 1, met 1, points 8, coins ";
  const std::string leagueBooked = "league played 1, met 1, points 10, coins ";
  // 200 coins plus 10 for the cup and 150 for the league make 360, and the quick match adds 100.
  // Whatever the moment of the cut, the two waiting matches are booked at the start.
  EXPECT_THAT(test::foundAfterPowerCuts(quickMatch, afterwards),
              ElementsAre(cupBooked + "360 / " + leagueBooked + "360", cupBooked + "460 / " + leagueBooked + "460"));

  // The league's file still fails at the next start: the cup's match is booked, the league's waits on.
  test::failReadsOf(paths::dataFolder() + "/saveleaguage.dat");
  startASession();
  bookResultLeftAtWhistle();
  // 200, 100 for the quick match and 10 for the cup; the league's 150 are still to come.
  EXPECT_EQ(storedCup(), "played 1, met 1, points 8, coins 310");
  EXPECT_EQ(Game::getCoins(), 310);
  EXPECT_EQ(GameConstants::mode, Game::GameMode::QUICK_MATCH) << "the start is in no mode";
  EXPECT_EQ(GameModeManager::mode, GameModeManager::GameMode::NONE);

  // Another match of the cup, played while the league still waits, is booked as it ends; the league's waits on.
  winNextMatch(Game::GameMode::WORLDCUP, templates::kWcGroupStage);
  whistle(Game::GameMode::WORLDCUP, GameModeManager::GameMode::WORLDCUP);
  open(templates::kWCMatchEndMenuManager);
  EXPECT_EQ(toldNow(), "");
  EXPECT_EQ(storedCup(), "played 2, met 2, points 16, coins 320");

  test::failReadsOf("");
  // The first start books the league's 150 and brings 320 to 470; the second finds nothing due and
  // must show the same.
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(bookedAtTheNextStart(),
              "cup played 2, met 2, points 16, coins 470 / league played 1, met 1, points 10, "
              "coins 470")
        << "booked once, at the first start at which it reads";
  }
}

TEST(UnreadableSave, AMatchThatWaitsIsBookedAsItsFileReadsAgainBeforeItsFixtureIsOffered) {
  struct Case {
    Game::GameMode mode;
    GameModeManager::GameMode fineMode;
    std::string_view menu;
    std::string_view endScreen;
    std::string_view file;
    std::string (*stored)();
    std::string booked;
  };
  const std::vector<Case> cases{
      {Game::GameMode::WORLDCUP, GameModeManager::GameMode::WORLDCUP, templates::kWcGroupStage,
       templates::kWCMatchEndMenuManager, "/wcTeamInfo.dat", storedCup, "played 1, met 1, points 8, coins "},
      {Game::GameMode::WORLDCUP, GameModeManager::GameMode::WORLDCUP, templates::kWcKnockOuts,
       templates::kWCMatchEndMenuManager, "/wcfinalTeamInfo.dat", storedCup, "played 1, met 1, points 8, coins "},
      {Game::GameMode::LEAGUE, GameModeManager::GameMode::LEAGUE, templates::kLeaguaeLevelsMenu,
       templates::kMatchEndMenuLeaguae, "/saveleaguage.dat", storedLeague, "played 1, met 1, points 10, coins "},
  };
  for (const bool quickMatchMeanwhile : {false, true}) {
    for (const Case& match : cases) {
      const std::string name = fmt::format("{}{}", match.menu, quickMatchMeanwhile ? ", a quick match meanwhile" : "");
      // The rounds share storage, so each begins with reset competitions and 200 coins.
      Game::wcQuitAndResetStaticVariables();
      Game::leaguaeQuitAndResetStaticVariables();
      stored::kCoins.save(200);
      const bool cup = match.mode == Game::GameMode::WORLDCUP;
      // A new cup has no knock-out match to play, so its match starts from the group stage even
      // when the case is about the other screen.
      leaveDueUnread(match.mode, cup ? templates::kWcGroupStage : match.menu, match.endScreen, match.file);
      // What the player should have once the waiting match is booked: 210 for the cup, 350 for the
      // league, and 100 more with the quick match.
      int coins = Game::getCoins() + (cup ? 10 : 150);
      if (quickMatchMeanwhile) {
        whistle(Game::GameMode::QUICK_MATCH, GameModeManager::GameMode::QUICK_MATCH);
        open(templates::kQuickMatchEndMenuManager);
        coins += 100;
      }

      // The file reads again while the game runs, and the player comes back to the competition to play on. A read
      // that fails once more as the waiting match is booked leaves the fixture unoffered, though the next one works.
      test::failReadsOf("");
      test::loadScene(scenes::kMainMenuScene);
      test::failReads(3);
      open(match.menu);
      test::failReads(0);
      EXPECT_FALSE(scene::isOpen(match.menu)) << name;
      EXPECT_EQ(toldNow(), cup ? cup::kUnreadable : LeaguaeLevelsMenuManager::kUnreadable) << name;
      playtest::tap("okButtonClicked");
      EXPECT_EQ(Game::getCoins(), coins - (cup ? 10 : 150)) << name;
      // Stands for a match being set up. Its result differs from the waiting win, so a booking
      // that left its own result behind would show.
      GameModeManager::setModes(match.mode, match.fineMode);
      Game::winner = Winner::AI;
      open(match.menu);
      EXPECT_EQ(toldNow(), "") << name;
      EXPECT_EQ(Game::getCoins(), coins) << name;
      EXPECT_EQ(Game::winner, Winner::AI) << name << ": the match being set up keeps its own result";
      EXPECT_EQ(GameModeManager::mode, match.fineMode) << name;
      EXPECT_EQ(match.stored(), match.booked + std::to_string(coins)) << name;
      EXPECT_EQ(bookedAtTheNextStart().find("played 2"), std::string::npos) << name << ": booked once";
      EXPECT_EQ(Game::getCoins(), coins) << name;
    }
  }
}

// A single entry is expected: a cut before the booking leaves the match to the next start, and
// after it nothing is due. 200 coins, 100 for the quick match and 10 for the cup make 310.
TEST(PowerCut, AWaitingMatchIsBookedWhollyOrNotAtAllAsItsCompetitionOpens) {
  leaveDueUnread(Game::GameMode::WORLDCUP, templates::kWcGroupStage, templates::kWCMatchEndMenuManager,
                 "/wcTeamInfo.dat");
  // A later whistle, so the waiting match is no longer the last one played.
  whistle(Game::GameMode::QUICK_MATCH, GameModeManager::GameMode::QUICK_MATCH);
  open(templates::kQuickMatchEndMenuManager);
  test::failReadsOf("");
  test::loadScene(scenes::kMainMenuScene);
  // Whether the power goes before, during or after the booking, the match counts once.
  EXPECT_THAT(cutWhileOpening(templates::kWcGroupStage, bookedAtTheNextStart),
              ElementsAre("cup played 1, met 1, points 8, coins 310 / league played 0, met 0, points 0, coins 310"));
}

}  // namespace
}  // namespace dunmarra
