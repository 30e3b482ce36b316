/*
 * Writes lists of teams and players to files in the data folder, reads them back, and checks what
 * happens when a file is altered, missing, unreadable or too large. saveList and loadList deal
 * with the file alone, while the competition calls on Game add marks in prefs and refuse tables
 * that cannot be. A file whose content is refused moves to a name ending in .damaged with a log
 * line, but a read that fails leaves file and memory alone. Game's lists are static, so the tests
 * clear or overwrite them before a load to tell loaded rows from leftovers.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/base/paths.h"
#include "platform/math/random.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/legacy/player_data.h"
#include "state/saves/game_storage.h"
#include "support/faults.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Game = GameConstants;

std::string inDataFolder(std::string_view name) {
  return paths::dataFolder() + std::string(name);
}

std::string sample(const std::string& name) {
  return files::read(test::fixture("saves/" + name)).value();
}

// Binary mode keeps the bytes as given on every platform. The stream is a temporary, so the file
// is closed before the next statement reads it.
void place(std::string_view name, const std::string& bytes) {
  std::ofstream(inDataFolder(name), std::ios::binary) << bytes;
}

// Changes the first match only. If from is not there, find gives npos and replace throws, so a
// case that no longer fits its sample fails instead of testing unchanged bytes.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
  return bytes.replace(bytes.find(from), from.size(), to);
}

std::vector<tournamentTeam> cupGroups() {
  std::vector<tournamentTeam> rows;
  for (const char* code : {"RMD", "LCS", "ATL", "JVS", "MNO", "BAR", "BYN", "DTN"}) {
    // Taken before the row is added, so it counts from 0 to 7. The term (8 - place) % 8 then gives
    // 0, 7, 6 and so on down to 1, a different value in each row.
    const int place = static_cast<int>(rows.size());
    const int lost = place % 2;
    rows.push_back({code, "", 2 * (1 - lost), (8 - place) % 8, 1 - lost, lost, 0, place == 0, place == 1});
  }
  return rows;
}

// Three rows are enough for loadList, but not for the competition's own load, which gives nothing
// back for so short a table.
std::vector<leaguaeTeam> leagueOfThree() {
  return {
      {"RMD", 0, 10, 0, 2, 0, true, false}, {"LCS", 2, 9, 1, 1, 0, false, false}, {"ATL", 4, 8, 2, 0, 0, false, true}};
}

std::vector<leaguaeTeam> fullLeague() {
  std::vector<leaguaeTeam> rows;
  for (int place = 0; place < 10; ++place) rows.push_back({std::string(kTeamCodes.at(place)), place, place});
  return rows;
}

std::vector<TeamManagement> squad() {
  std::vector<TeamManagement> members;
  for (int i = 0; i < 15; ++i) {
    members.emplace_back(std::to_string(i + 1), i == 1 ? "Zoë" : "Player" + std::to_string(i), 40 + i, 50.5 + i, 60 + i,
                         70 + i);
  }
  return members;
}

template <class Record>
void expectSameAsSample(const std::string& name, const std::vector<Record>& list) {
  SCOPED_TRACE(name);
  saveList("/written.dat", list);
  EXPECT_EQ(files::read(inDataFolder("/written.dat")), sample(name));

  place("/read.dat", sample(name));
  // Starts with one row, so a load that adds to the list instead of replacing it is noticed, even
  // with the empty sample.
  std::vector<Record> read(1);
  loadList("/read.dat", read);
  EXPECT_EQ(read, list);
}

/// Loads the bytes as the league's file. True when they were refused, which must then have been done cleanly.
bool refused(const std::string& bytes) {
  const std::vector<leaguaeTeam> before{{.name = "KEPT"}};
  Game::leaguaePlayingTeams = before;
  place("/saveleaguage.dat", bytes);
  const test::LogCapture log;
  loadList("/saveleaguage.dat", Game::leaguaePlayingTeams);
  // A refused file has been moved, so its absence is the sign of refusal. On false the loaded rows
  // stay in Game::leaguaePlayingTeams for the caller to look at.
  if (files::exists(inDataFolder("/saveleaguage.dat"))) return false;

  EXPECT_EQ(Game::leaguaePlayingTeams, before);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("saveleaguage.dat")));
  EXPECT_EQ(files::read(inDataFolder("/saveleaguage.dat.damaged")), bytes);
  std::filesystem::remove(inDataFolder("/saveleaguage.dat.damaged"));
  return true;
}

TEST(SaveFiles, AgreeByteForByteWithAnIndependentSerializer) {
  expectSameAsSample("cup-groups.dat", cupGroups());
  expectSameAsSample("league-of-three.dat", leagueOfThree());
  expectSameAsSample("squad.dat", squad());
  expectSameAsSample("empty.dat", std::vector<tournamentTeam>());
}

TEST(SaveFiles, ReadRunsOfNullsSharedStringsAndLongNames) {
  for (const size_t rows : {1, 10, 600}) {
    const std::vector<tournamentTeam> list(rows, {.name = "BAR", .PlayerName = std::string(200, 'x')});
    PlayerData::savePlayerData(list);
    EXPECT_EQ(PlayerData::loadPlayerData<tournamentTeam>(), list);
  }
  // Lengths of one, two and three bytes, up to the longest that is read.
  for (const size_t length : {127, 128, 255, 256, 16383, 16384, 65536}) {
    // Seven bits of the length go into each byte, so 127 is the last to fit in one and 16383 the
    // last to fit in two.
    const std::vector<TeamManagement> list{{"9", std::string(length, 'n'), 1, 2, 3, 4}};
    PlayerData::savePlayerData(list);
    EXPECT_EQ(PlayerData::loadPlayerData<TeamManagement>(), list) << length;
  }
  EXPECT_TRUE(Game::wcPlayingTeams.empty());

  // The second row's name, written out as object 8, becomes a reference to object 7, the RMD of
  // the row before. The s suffix matters: a plain literal would end at its first zero byte.
  ASSERT_FALSE(refused(replaced(sample("league-of-three.dat"), "\6\10\0\0\0\3LCS"s, "\11\7\0\0\0"s)));
  EXPECT_EQ(Game::leaguaePlayingTeams.at(1).name, "RMD");
}

// Such lists can only come from a file out of all proportion, which a load accepted: a squad that refers to one long
// name from many rows is written with a copy in each.
TEST(SaveFiles, WriteNothingThatTheNextLoadWouldSetAside) {
  const std::vector<TeamManagement> kept{{"9", "Kept", 1, 2, 3, 4}};
  // One name a letter too long, five names of a length at which four still pass below, and 4097
  // short rows: each list breaks a different limit.
  const std::vector<std::vector<TeamManagement>> tooLarge{
      {{"9", std::string(65537, 'n'), 1, 2, 3, 4}},
      std::vector<TeamManagement>(5, {"9", std::string(60000, 'n'), 1, 2, 3, 4}),
      std::vector<TeamManagement>(4097, {"9", "Dara", 1, 2, 3, 4}),
  };
  for (const auto& list : tooLarge) {
    PlayerData::savePlayerData(kept);
    const std::string before = files::read(inDataFolder("/playerData.dat")).value();
    const test::LogCapture log;
    PlayerData::savePlayerData(list);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("playerData.dat is left as it was"))) << list.size();
    EXPECT_EQ(files::read(inDataFolder("/playerData.dat")), before);
    EXPECT_EQ(PlayerData::loadPlayerData<TeamManagement>(), kept);
    EXPECT_FALSE(files::exists(inDataFolder("/playerData.dat.damaged")));
  }
  // The largest that is read back is written.
  const std::vector<TeamManagement> largest(4, {"9", std::string(60000, 'n'), 1, 2, 3, 4});
  PlayerData::savePlayerData(largest);
  EXPECT_EQ(PlayerData::loadPlayerData<TeamManagement>(), largest);

  // A stored table at the edge of what a load takes in, which one more match takes beyond it.
  Game::leaguaePlayingTeams = fullLeague();
  Game::SaveleaguaeStaticVariablesValue();
  Game::leaguaePlayingTeams[0].pointss = 100;
  const test::LogCapture log;
  Game::SaveleaguaeStaticVariablesValue();
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("saveleaguage.dat is left as it was")));
  Game::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(Game::leaguaePlayingTeams, fullLeague());
}

TEST(SaveFiles, RefuseEveryTruncationAndHostileStreams) {
  const std::string good = sample("league-of-three.dat");
  for (size_t length = 0; length < good.size(); ++length) EXPECT_TRUE(refused(good.substr(0, length))) << length;

  std::string nested = good.substr(0, 17);
  // Each nine bytes open an array of one element, and the next nine stand in that element's place.
  // A reader that called itself for each array would go 20000 calls deep.
  for (int i = 0; i < 20000; ++i) nested += "\20\1\0\0\0\1\0\0\0"s;
  // Each altered case changes one place in a sound file, so nothing else can cause its refusal. In
  // the size case the array has four slots for three rows, and a size of 4 would take in the empty
  // one.
  const std::pair<const char*, std::string> cases[] = {
      {"another class", sample("squad.dat")},
      {"another library", replaced(good, "Dunmarra", "Dunmarrb")},
      {"a huge array", replaced(good, "\20\2\0\0\0\4\0\0\0"s, "\20\2\0\0\0\xFF\xFF\xFF\x7F"s)},
      {"a huge string", replaced(good, "\3RMD", "\xFF\xFF\xFF\xFF\7RMD")},
      {"a huge member count", replaced(good, "Team\10\0\0\0"s, "Team\xFF\xFF\xFF\x7F")},
      {"a size beyond the rows", replaced(good, "\11\2\0\0\0\3"s, "\11\2\0\0\0\4"s)},
      {"a list that holds itself", replaced(good, "\11\4\0\0\0"s, "\11\1\0\0\0"s)},
      {"a row that is its own name", replaced(good, "\6\7\0\0\0\3RMD"s, "\11\3\0\0\0"s)},
      {"arrays without end", nested},
  };
  for (const auto& [name, bytes] : cases) EXPECT_TRUE(refused(bytes)) << name;
}

TEST(SaveFiles, SurviveSeededMutations) {
  const std::string good = sample("league-of-three.dat");
  Random random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = good;
    for (int flips = random.range(1, 4); flips > 0; --flips) {
      // Small values are the record codes, and so lead the reader furthest astray.
      bytes[random.range(0, static_cast<int>(bytes.size()))] = static_cast<char>(random.range(0, round % 2 ? 18 : 256));
    }
    // A change may still leave a sound file, with another letter or number in it. The values may
    // then differ, but the number of rows may not.
    if (!refused(bytes)) {
      EXPECT_EQ(Game::leaguaePlayingTeams.size(), 3) << round;
    }
  }
}

TEST(SavedCompetitions, TheWorldCupComesBackUntilItIsReset) {
  // A single row is no table, so this save must leave no mark that a later load would follow.
  Game::wcPlayingTeams = {{.name = "RMD"}};
  Game::wcSavetournamentStaticVariablesValue();
  EXPECT_FALSE(prefs::has("wcSave"));

  Game::wcPlayingTeams = cupGroups();
  Game::wcSFTeams.resize(4);
  Game::wcFinalTeams.resize(2);
  Game::wcMatchNumber = 3;
  Game::wcknockoutMatch = 1;
  Game::winningTeamName = "BAR";
  Game::leaguaeUnlock(1);
  Game::wcSavetournamentStaticVariablesValue();
  Game::wcQuitAndResetStaticVariables();
  Game::winningTeamName = "";
  // The table files are still there, as the last load shows. It is the reset of prefs that makes
  // this load give nothing.
  Game::wcLoadtournamentStaticVariablesValue();
  EXPECT_TRUE(Game::wcPlayingTeams.empty());
  EXPECT_EQ(Game::isLeaguae_Unlocked(), 0);

  prefs::load();  // The reset was not saved yet.
  Game::wcLoadtournamentStaticVariablesValue();
  EXPECT_EQ(Game::wcPlayingTeams, cupGroups());
  EXPECT_EQ(std::tuple(Game::wcSFTeams.size(), Game::wcFinalTeams.size()), std::tuple(4, 2));
  EXPECT_EQ(std::tuple(Game::wcMatchNumber, Game::wcknockoutMatch, Game::winningTeamName), std::tuple(3, 1, "BAR"));
}

TEST(SavedCompetitions, ALostTableIsNotYetDrawnAndStaysPaid) {
  Game::wcUnlock(1);
  Game::wcPlayingTeams = cupGroups();
  Game::wcSFTeams.resize(4);
  Game::leaguaePlayingTeams = leagueOfThree();
  Game::wcMatchNumber = Game::wcknockoutMatch = Game::leaguaeMatchNumber = 2;
  Game::wcSavetournamentStaticVariablesValue();
  Game::SaveleaguaeStaticVariablesValue();
  // Only the group table goes, but the four teams in wcSFTeams and both cup match numbers must
  // come back as nothing too. The unlock stays at 1.
  std::filesystem::remove(inDataFolder("/wcTeamInfo.dat"));

  Game::wcLoadtournamentStaticVariablesValue();
  Game::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(Game::wcPlayingTeams.size() + Game::wcSFTeams.size() + Game::leaguaePlayingTeams.size(), 0);
  EXPECT_EQ(Game::wcMatchNumber + Game::wcknockoutMatch + Game::leaguaeMatchNumber, 0);
  EXPECT_EQ(Game::isWC_Unlocked(), 1);
}

TEST(SavedCompetitions, ATableThatCannotBeIsSetAsideWithALogLine) {
  // Each table has one flaw: a team twice, an unknown code, a number below zero, a number too
  // large, or nine rows instead of ten.
  auto repeated = fullLeague();
  repeated[3].name = "RMD";
  auto unknown = fullLeague();
  unknown[9].name = "XYZ";
  auto negative = fullLeague();
  negative[2].lose = -1;
  auto tooMany = fullLeague();
  tooMany[0].pointss = 100;
  auto short_ = fullLeague();
  short_.pop_back();
  // The game writes no such table itself, so each one is put in the place of a sound one, as from elsewhere.
  for (const auto& table : {repeated, unknown, negative, tooMany, short_}) {
    Game::leaguaePlayingTeams = fullLeague();
    Game::leaguaeMatchNumber = 3;
    // The proper save comes first because it also sets the leaguaeSave mark in prefs. saveList
    // then replaces the file alone, without checking that the table makes sense.
    Game::SaveleaguaeStaticVariablesValue();
    saveList("/saveleaguage.dat", table);
    const test::LogCapture log;
    Game::LoadleaguaeStaticVariablesValue();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("saveleaguage.dat is damaged")));
    EXPECT_TRUE(std::filesystem::exists(inDataFolder("/saveleaguage.dat.damaged")));
    std::filesystem::remove(inDataFolder("/saveleaguage.dat.damaged"));
  }

  Game::wcPlayingTeams = cupGroups();
  Game::wcSavetournamentStaticVariablesValue();
  Game::wcPlayingTeams.pop_back();
  saveList("/wcTeamInfo.dat", Game::wcPlayingTeams);
  const test::LogCapture log;
  Game::wcLoadtournamentStaticVariablesValue();
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("wcTeamInfo.dat is damaged")));

  Game::leaguaePlayingTeams = fullLeague();
  Game::SaveleaguaeStaticVariablesValue();
  Game::leaguaePlayingTeams.clear();
  Game::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(Game::leaguaePlayingTeams, fullLeague());
}

TEST(SavedCompetitions, AReadThatTheSystemFailsLosesNothing) {
  Game::wcPlayingTeams = cupGroups();
  Game::wcMatchNumber = 2;
  Game::wcSavetournamentStaticVariablesValue();
  Game::leaguaePlayingTeams = fullLeague();
  Game::leaguaeMatchNumber = 4;
  Game::SaveleaguaeStaticVariablesValue();

  // Once is tried again at once; for longer, what is in memory stays, whatever it is.
  for (const int failures : {1, 100}) {
    Game::wcPlayingTeams.clear();
    Game::leaguaePlayingTeams = {{.name = "KEPT"}};
    const test::LogCapture log;
    // A single failure hits the cup's load, which reads again and succeeds without a log line. A
    // hundred outlast the retries of both loads.
    test::failReads(failures);
    Game::wcLoadtournamentStaticVariablesValue();
    Game::LoadleaguaeStaticVariablesValue();
    test::failReads(0);
    if (failures == 1) {
      EXPECT_EQ(Game::leaguaePlayingTeams, fullLeague());
      EXPECT_THAT(log.lines, IsEmpty());
    } else {
      EXPECT_TRUE(Game::wcPlayingTeams.empty());
      EXPECT_EQ(Game::leaguaePlayingTeams.front().name, "KEPT");
      EXPECT_THAT(log.lines, AllOf(SizeIs(4), Each(HasSubstr("cannot be read just now"))));
    }
    // A failed read says nothing about the content, so the marks stay and no file is set aside.
    // Once reads work again, the same save loads in full.
    EXPECT_EQ(std::tuple(prefs::getInt("wcSave"), prefs::getInt("leaguaeSave")), std::tuple(1, 1));
    EXPECT_FALSE(std::filesystem::exists(inDataFolder("/wcTeamInfo.dat.damaged")));
    EXPECT_FALSE(std::filesystem::exists(inDataFolder("/saveleaguage.dat.damaged")));
  }
  Game::wcLoadtournamentStaticVariablesValue();
  EXPECT_EQ(std::tuple(Game::wcPlayingTeams, Game::wcMatchNumber), std::tuple(cupGroups(), 2));
}

TEST(SavedSquad, AWellFormedFileOfAnyLengthReplacesTheList) {
  for (const size_t members : {0, 1, 14, 15, 16}) {
    // Filled with fifteen members each time, so a shorter or empty file has to replace the rows
    // and not just leave them.
    Game::teamPlayerList = squad();
    PlayerListStorage::plistSave(std::vector<TeamManagement>(members, {"7", "Dara", 50, 50, 50, 50}));
    PlayerListStorage::plistLoad();
    EXPECT_EQ(Game::teamPlayerList.size(), members);
  }
}

TEST(SavedCompetitions, GoOnInAFolderThatCannotBeWritten) {
  // Nothing creates this folder, so the save fails and there is no file to load. What is in memory
  // stays, and the two calls together log a single line.
  paths::setDataFolder(inDataFolder("/missing"));
  const test::LogCapture log;
  Game::leaguaePlayingTeams = fullLeague();
  Game::leaguaeMatchNumber = 4;
  Game::SaveleaguaeStaticVariablesValue();
  Game::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(std::tuple(Game::leaguaePlayingTeams.size(), Game::leaguaeMatchNumber), std::tuple(10, 4));
  EXPECT_EQ(log.lines.size(), 1);
}

}  // namespace
}  // namespace dunmarra
