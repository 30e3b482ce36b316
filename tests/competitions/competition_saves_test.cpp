#include <fmt/format.h>
#include <gmock/gmock.h>

#include "competitions/league/league_menu.h"
#include "competitions/world_cup/cup_progress.h"
#include "competitions/world_cup/knock_outs_menu.h"
#include "platform/scene/scene.h"
#include "playtest/driver.h"
#include "state/game_mode_manager.h"
#include "state/names.h"
#include "state/stored.h"
#include "support/harness.h"
#include "support/power_cuts.h"

namespace dunmarra {
namespace {

using Game = GameConstants;
using testing::ElementsAre;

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
  Game::winner = Winner::PLAYER;
}

/// What restarts find if the power goes while that screen opens.
std::vector<std::string> cutWhileOpening(std::string_view screen, const std::function<std::string()>& describe) {
  return test::foundAfterPowerCuts([screen] { open(screen); }, describe);
}

std::vector<std::string> cutWhilePayingForAReplay(const std::function<std::string()>& describe) {
  playtest::tap("restartButtonClicked");
  return test::foundAfterPowerCuts([] { playtest::tap("okButtonClicked"); }, describe);
}

std::string summary(int counter, const auto& table) {
  int points = 0;
  for (const auto& row : table) points += row.pointss;
  const auto met = std::ranges::count_if(table, [](const auto& row) { return row.alreadyPlayedWithHost; });
  return fmt::format("played {}, met {}, points {}, coins {}", counter, met, points, Game::getCoins());
}

std::string storedCup() {
  cup::loadtournamentTeams();
  return summary(Game::wcMatchNumber + Game::wcknockoutMatch, Game::wcPlayingTeams) +
         (stored::kWorldCupPrizeDue.isOn() ? ", prize due" : "");
}

std::string storedLeague() {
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
  EXPECT_THAT(cutWhilePayingForAReplay(storedCup), ElementsAre(played, "played 0, met 0, points 0, coins 110"));
}

TEST(PowerCut, ALostFinalStillPaysItsConsolationOnce) {
  cup::loadtournamentTeams();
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
  EXPECT_THAT(cutWhileOpening(templates::kWcGroupStage, storedCup), ElementsAre(due, paid));
  EXPECT_THAT(cutWhileOpening(templates::kWcKnockOuts, storedCup), ElementsAre(paid));
}

TEST(PowerCut, ALeagueMatchAndTheTitleCountWhollyOrNotAtAll) {
  winNextMatch(Game::GameMode::LEAGUE, templates::kLeaguaeLevelsMenu);
  EXPECT_THAT(cutWhileOpening(templates::kMatchEndMenuLeaguae, storedLeague),
              ElementsAre("played 0, met 0, points 0, coins 200", "played 1, met 1, points 10, coins 350"));

  stored::kLeagueMatches.save(8);
  winNextMatch(Game::GameMode::LEAGUE, templates::kLeaguaeLevelsMenu);
  EXPECT_THAT(cutWhileOpening(templates::kMatchEndMenuLeaguae, storedLeague),
              ElementsAre("played 8, met 1, points 10, coins 350", "played 0, met 0, points 0, coins 500, prize due"));
}

TEST(PowerCut, ALadderStepItsReplayAndThePrizeCountWhollyOrNotAtAll) {
  winNextMatch(Game::GameMode::SUDDEN_DEATH, templates::kSuddenDeathTournament);
  EXPECT_THAT(cutWhileOpening(templates::kKOMatchEndMenuManager, storedLadder),
              ElementsAre("step 1, wins 0, coins 200", "step 2, wins 1, coins 300"));
  EXPECT_THAT(cutWhilePayingForAReplay(storedLadder),
              ElementsAre("step 2, wins 1, coins 300", "step 1, wins 1, coins 200"));

  playtest::wait(1);
  stored::kLadderStep.save(8);
  open(templates::kKOMatchEndMenuManager);
  const auto comeBack = [] {
    open(templates::kSuddenDeathTournament);
    playtest::wait(1);
  };
  EXPECT_THAT(test::foundAfterPowerCuts(comeBack, storedLadder),
              ElementsAre("step 9, wins 2, coins 300, prize due", "step 9, wins 2, coins 400"));
}

TEST(StoredCompetitions, CountersOutOfRangeAreBroughtBackIntoIt) {
  cup::loadtournamentTeams();
  Game::wcSavetournamentStaticVariablesValue();
  LeaguaeLevelsMenuManager::loadleaguaeTeams();
  Game::SaveleaguaeStaticVariablesValue();
  for (const int value : {std::numeric_limits<int>::min(), -1, 10, std::numeric_limits<int>::max()}) {
    for (const std::string_view screen :
         {templates::kCareerMenu, templates::kWcGroupStage, templates::kWcKnockOuts, templates::kWCMatchEndMenuManager,
          templates::kLeaguaeLevelsMenu, templates::kSuddenDeathTournament, templates::kKOMatchEndMenuManager}) {
      for (const stored::Int& counter : {stored::kWorldCupGroupMatches, stored::kWorldCupKnockOutMatches,
                                         stored::kLeagueMatches, stored::kLadderStep}) {
        counter.set(value);
      }
      open(screen);
    }
    EXPECT_EQ(
        std::tuple(Game::wcMatchNumber, Game::wcknockoutMatch, Game::leaguaeMatchNumber, Game::suddenDeathMatchNumber),
        value < 0 ? std::tuple(1, 0, 0, 2) : std::tuple(3, 2, 8, 9));
  }
}

TEST(StoredCompetitions, ATableThatTheTeamCannotGoOnWithIsDrawnAfreshAndStaysPaid) {
  const auto spoil = [](auto& table, int way) {
    if (way == 0) table[2].name = "../XYZ";
    if (way == 1) table[2].name = table[3].name;
    if (way == 2) table[2].pointss = std::numeric_limits<int>::max();
    if (way == 3) table.pop_back();
  };
  Game::wcUnlock(1);
  cup::loadtournamentTeams();
  LeaguaeLevelsMenuManager::loadleaguaeTeams();
  for (int way = 0; way < 4; ++way) {
    spoil(Game::wcPlayingTeams, way);
    spoil(Game::leaguaePlayingTeams, way);
    Game::wcMatchNumber = Game::leaguaeMatchNumber = 2;
    Game::wcSavetournamentStaticVariablesValue();
    Game::SaveleaguaeStaticVariablesValue();

    cup::loadtournamentTeams();
    LeaguaeLevelsMenuManager::loadleaguaeTeams();
    EXPECT_EQ(Game::wcPlayingTeams, cup::tournamentRandomTeamSelection("RMD")) << way;
    EXPECT_EQ(Game::wcMatchNumber + Game::leaguaeMatchNumber, 0) << way;
  }
  EXPECT_EQ(Game::isWC_Unlocked(), 1);
}

TEST(StoredCompetitions, ATableDrawnForTheTeamThatWasOwnBeforeIsReadAsItStands) {
  cup::loadtournamentTeams();
  LeaguaeLevelsMenuManager::loadleaguaeTeams();
  Game::wcMatchNumber = Game::leaguaeMatchNumber = 2;
  Game::wcSavetournamentStaticVariablesValue();
  Game::SaveleaguaeStaticVariablesValue();
  const auto cup = Game::wcPlayingTeams;
  const auto league = Game::leaguaePlayingTeams;

  ControllerScript::team1Name = "BYN";
  GameConstants::saveMySelectedTeam();
  cup::loadtournamentTeams();
  LeaguaeLevelsMenuManager::loadleaguaeTeams();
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
    scene::find<wcKnockOutStage>()->object().destroy();
    test::tick();
    return fmt::format("{} / {} rows, {} final rows", places, Game::wcSFTeams.size(), Game::wcFinalTeams.size());
  };
  const auto after = [](int knockOutMatches, std::string_view lastWinner) {
    Game::wcknockoutMatch = knockOutMatches;
    Game::winningTeamName = lastWinner;
    Game::wcSavetournamentStaticVariablesValue();
  };
  cup::loadtournamentTeams();
  Game::wcMatchNumber = 3;
  after(0, "");
  EXPECT_EQ(shown(), "RMD BAR LCS MNO   Winner / 4 rows, 0 final rows");
  shown();
  EXPECT_EQ(shown(), "RMD BAR LCS MNO   Winner / 12 rows, 0 final rows");

  after(1, "RMD");
  EXPECT_EQ(shown(), "RMD BAR LCS MNO RMD MNO Winner / 16 rows, 2 final rows");
  // A lost final appends its own pair, but the finalists stay those of the semi-finals.
  after(2, "MNO");
  EXPECT_EQ(shown(), "RMD BAR LCS MNO RMD MNO MNO / 20 rows, 4 final rows");
  cup::loadtournamentTeams();
  EXPECT_EQ(Game::wcFinalTeams[2].name, "MNO");
  EXPECT_EQ(shown(), "RMD BAR LCS MNO RMD MNO MNO / 24 rows, 6 final rows");
}

}  // namespace
}  // namespace dunmarra
