/*
 * Puts saved data through power cuts, full disks, damaged bytes and obstacles in its way, then
 * checks what can still be read. Most tests work in the harness's data folder: they write through
 * Transaction, files, prefs or analytics, spoil something on disk, and then load or read again.
 * What the game reads and what is on disk can differ after a failed write, so some tests read the
 * disk directly. Log lines are counted too, since a lasting fault should be told once and not on
 * each save. Shorter tests of settings, the calendar and links close the file.
 */
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/paths.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "platform/services/analytics.h"
#include "platform/services/calendar.h"
#include "platform/services/links.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/storage/transaction.h"
#include "support/harness.h"
#include "support/power_cuts.h"

namespace dunmarra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string prefsFile() {
  return paths::dataFolder() + "/prefs.json";
}

void saveVersion(int version) {
  // The preferences and both files belong to this outermost transaction. `inner` is destroyed
  // first and must not commit on its own, or a power cut could leave some of the three at the old
  // version.
  const Transaction outer;
  prefs::setInt("version", version);
  prefs::save();
  const Transaction inner;
  for (const char* name : {"/a", "/z"}) files::writeSafely(paths::dataFolder() + name, std::to_string(version));
}

std::string versions() {
  // One character each for /a, /z and the preference: "111" is a whole first version, "--0" is
  // nothing saved, and a mix such as "211" would be a torn save.
  return files::read(paths::dataFolder() + "/a").value_or("-") + files::read(paths::dataFolder() + "/z").value_or("-") +
         std::to_string(prefs::getInt("version"));
}

TEST(Transaction, APowerCutLeavesAllOfItOrNone) {
  saveVersion(1);
  EXPECT_THAT(test::foundAfterPowerCuts([] { saveVersion(2); }, versions), ElementsAre("111", "222"));
}

TEST(Transaction, OneThatFailedIsStillReadAndGoesWithTheNextWrite) {
  const std::string folder = paths::dataFolder() + "/late";
  // The folder does not exist yet, so both saves below fail.
  paths::setDataFolder(folder);
  const test::LogCapture log;
  saveVersion(1);
  saveVersion(2);
  // Read back from what is still waiting to be written. The second save has taken the place of the
  // first, and the two failures share one log line.
  EXPECT_EQ(versions(), "222");
  EXPECT_EQ(log.lines.size(), 1);

  files::prepareFolder(folder);
  const auto saveSomethingElse = [] {
    prefs::setInt("other", 1);
    prefs::save();
  };
  // The small save carries the waiting one with it, so a cut leaves either nothing or the whole of
  // version 2, without a trace of version 1.
  EXPECT_THAT(test::foundAfterPowerCuts(saveSomethingElse, versions), ElementsAre("--0", "222"));
}

TEST(Transaction, AWriteThatFailedGoesWithTheNextOne) {
  const std::string data = paths::dataFolder();
  // Goes past files::read, which also gives content that has not reached the disk. A file that is
  // missing and one that is empty both come out as "".
  const auto onDisk = [&data](const char* name) {
    std::stringstream bytes;
    bytes << std::ifstream(data + name).rdbuf();
    return bytes.str();
  };
  // The temporary file cannot be written, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit full = before;
  // One byte is allowed and "new" has three. Only the soft limit is lowered, so the process may
  // raise it again afterwards.
  full.rlim_cur = 1;
  ::setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_FALSE(files::writeSafely(data + "/squad", "new"));
  ::setrlimit(RLIMIT_FSIZE, &before);
  // The failed write is still what the game reads, although the disk has nothing of it.
  EXPECT_EQ(files::read(data + "/squad"), "new");
  EXPECT_EQ(onDisk("/squad"), "");

  EXPECT_TRUE(files::writeSafely(data + "/other", "x"));
  // Writing /other succeeded and took the waiting /squad along.
  EXPECT_EQ(onDisk("/squad") + onDisk("/other"), "newx");
}

TEST(Transaction, WhatIsInItsWayIsSetAside) {
  // Folders stand where files belong, and below it is the other way round: a file stands where a
  // group of writes keeps its folder.
  for (const char* name : {"/a", "/prefs.json.bak", "/analytics.jsonl"}) {
    std::filesystem::create_directory(paths::dataFolder() + name);
  }
  std::ofstream(paths::dataFolder() + "/saving") << "x";
  // Only errors are captured, so setting things aside may be logged at a lower level.
  const test::LogCapture errors(log::Level::Error);
  saveVersion(1);
  analytics::send("Event", {});
  EXPECT_THAT(test::foundAfterPowerCuts([] { saveVersion(2); }, versions), ElementsAre("111", "222"));
  EXPECT_THAT(errors.lines, ElementsAre());
}

TEST(Transaction, AFolderInAGroupOrInPlaceOfATemporaryFileIsSetAsideAndEverythingSaved) {
  namespace fs = std::filesystem;
  const std::string data = paths::dataFolder();
  const auto onDisk = [&data](const char* name) {
    std::stringstream bytes;
    bytes << std::ifstream(data + name).rdbuf();
    return bytes.str();
  };
  // A group that a power cut left with one member in it, and a folder, which the game never puts there.
  fs::create_directories(data + "/saving/b/inside");
  std::ofstream(data + "/saving/a") << "7";
  // Something inside makes a folder impossible to remove as if it were empty, and a file cannot be
  // renamed over a folder in any case.
  for (const char* name : {"/prefs.json.tmp/inside", "/prefs.json.bak.tmp", "/z.tmp/inside"}) {
    fs::create_directories(data + name);
  }
  const test::LogCapture errors(log::Level::Error);
  for (int start = 1; start <= 2; ++start) {
    ASSERT_TRUE(engine::start({.dataFolder = data}));
    // The first start finishes the group that was left behind and moves its "7" into place. The
    // second finds the "1" that saveVersion(1) wrote in the round before.
    EXPECT_EQ(onDisk("/a"), start == 1 ? "7" : "1");
    prefs::setInt("coins", start);
    prefs::save();
    EXPECT_TRUE(files::writeSafely(data + "/z", std::to_string(start)));
    saveVersion(start);
    EXPECT_EQ(onDisk("/z") + onDisk("/a"), fmt::format("{0}{0}", start));
    // The backup must keep up as well: a backup stuck behind its blocked temporary file would lack
    // this round's coins.
    EXPECT_THAT(onDisk("/prefs.json.bak"), HasSubstr(fmt::format("\"coins\": {}", start)));
  }
  EXPECT_FALSE(fs::exists(data + "/saving"));
  // The name keeps both the group's folder and the member, so "saving/b" ends up as
  // "saving.b.damaged" with its content intact.
  EXPECT_TRUE(fs::is_directory(data + "/saving.b.damaged/inside"));
  EXPECT_THAT(errors.lines, ElementsAre());
}

TEST(DataFolder, NoWriteLeadsOutOfIt) {
  namespace fs = std::filesystem;
  const std::string data = paths::dataFolder();
  const std::string outside = data + "-outside";
  fs::create_directory(outside);
  // These names match what saveVersion writes, so a group written through the link below would
  // overwrite them. Each stream is a temporary that closes at the end of its statement, so the
  // text is on disk before anything reads it.
  for (const char* name : {"/kept", "/a", "/z"}) std::ofstream(outside + name) << "outside";
  const auto untouched = [&] {
    return files::read(outside + "/kept") == "outside" && files::read(outside + "/a") == "outside" &&
           files::read(outside + "/z") == "outside";
  };

  // A pipe in place of the log held the game for ever.
  ASSERT_EQ(::mkfifo((data + "/analytics.jsonl").c_str(), 0666), 0);
  fs::create_symlink(outside, data + "/saving");
  fs::create_symlink(outside + "/kept", data + "/b.tmp");
  const test::LogCapture log;
  saveVersion(1);
  analytics::send("Event", {});
  files::writeSafely(data + "/b", "b");
  // Clears away the pipe that was set aside, so that the link planted next can take the same
  // ".damaged" name and be recognised by it.
  fs::remove(data + "/analytics.jsonl.damaged");
  fs::remove(data + "/analytics.jsonl");
  fs::create_symlink(outside + "/kept", data + "/analytics.jsonl");
  analytics::send("Event", {});

  EXPECT_TRUE(untouched());
  EXPECT_EQ(versions(), "111");
  EXPECT_EQ(files::read(data + "/b"), "b");
  EXPECT_TRUE(fs::is_symlink(data + "/saving.damaged"));
  // The log goes on in a new file of its own, not through the link.
  EXPECT_TRUE(fs::is_regular_file(data + "/analytics.jsonl"));
  EXPECT_TRUE(fs::is_symlink(data + "/analytics.jsonl.damaged"));
  EXPECT_EQ(log.lines.size(), 3);  // The group's folder, and the log twice.
  // This folder lies beside the data folder, not in it, so the test removes it itself.
  fs::remove_all(outside);
}

TEST(Prefs, ALinkInPlaceOfTheFileFallsBackOnTheLastGoodCopy) {
  // One save is enough to have a good copy to fall back on, as the loads below show.
  prefs::setInt("coins", 350);
  prefs::save();
  // The first link leads nowhere; the second leads to itself and can never be resolved.
  for (const std::string target : {"/nowhere", "/prefs.json"}) {
    std::filesystem::remove(prefsFile());
    std::filesystem::create_symlink(paths::dataFolder() + target, prefsFile());
    prefs::load();
    EXPECT_EQ(prefs::getInt("coins"), 350) << target;
    // Saving and loading again shows that the link is really gone and that the file can be written
    // once more.
    prefs::setInt("round", 1);
    prefs::save();
    prefs::load();
    EXPECT_EQ(prefs::getInt("coins"), 350) << target;
    // Frees the name for the link of the next round.
    std::filesystem::remove(prefsFile() + ".damaged");
  }
}

TEST(Prefs, KeepValueAndTypeOverARestart) {
  prefs::setInt("int", -7);
  prefs::setFloat("whole float", 1);
  prefs::setFloat("float", 0.1F);
  // Not a number cannot be kept, so the 0.1 from the line before must survive.
  prefs::setFloat("float", NAN);
  prefs::setString("text ", "Zoë \"\n");
  // The first byte of a two-byte UTF-8 character with the second cut off. It comes back as the
  // replacement character instead of spoiling the file.
  prefs::setString("cut", "ab\xC3");
  prefs::save();
  prefs::setInt("unsaved", 1);
  // Loading replaces what is in memory, which drops the value set after the save.
  prefs::load();

  EXPECT_EQ(prefs::getInt("int"), -7);
  EXPECT_EQ(prefs::getFloat("whole float"), 1);
  // A whole float stays a float on disk, so asking for it as an int gives the fallback.
  EXPECT_EQ(prefs::getInt("whole float", 5), 5);
  EXPECT_EQ(prefs::getFloat("float"), 0.1F);
  EXPECT_EQ(prefs::getString("text "), "Zoë \"\n");
  EXPECT_EQ(prefs::getString("cut"), "ab\uFFFD");
  EXPECT_FALSE(prefs::has("unsaved"));
}

TEST(Prefs, AreSavedOnSceneLoadPauseAndQuitButOnlyWhenChanged) {
  scene::registerScene("Empty", [] {});
  int round = 0;
  // The list needs one common type, so the plus turns the lambda into a plain function pointer
  // like the other two.
  for (const auto moment : {+[] { test::loadScene("Empty"); }, engine::suspend, engine::stop}) {
    prefs::setInt("round", ++round);
    moment();
    prefs::load();
    EXPECT_EQ(prefs::getInt("round"), round);
  }

  std::filesystem::remove(prefsFile());
  // The value is the one already saved, so nothing counts as changed and save() does not bring the
  // removed file back.
  prefs::setInt("round", round);
  prefs::save();
  EXPECT_FALSE(files::exists(prefsFile()));
}

TEST(Prefs, ADamagedFileIsSetAsideForTheLastGoodCopy) {
  prefs::setInt("coins", 350);
  prefs::save();
  const std::string good = *files::read(prefsFile());
  // In turn: not an object, a nested value, a number too large for a float, one too large for 32
  // bits (2 to the power of 32), a key that is not UTF-8, nesting deep enough to exhaust a
  // recursive parser's stack, and valid JSON that differs from the good file only by its length.
  std::vector<std::string> damaged{"[]",
                                   R"({"a":{}})",
                                   R"({"a":1e300})",
                                   R"({"a":4294967296})",
                                   "{\"\xFF\":1}",
                                   std::string(500000, '['),
                                   good + std::string(2000000, ' ')};
  // Adds the file cut off at each length from 0 to two bytes short: a file of 30 bytes gives 0 to
  // 28. Adding on the left avoids subtracting from an unsigned size.
  for (size_t length = 0; length + 1 < good.size(); ++length) damaged.push_back(good.substr(0, length));

  for (const std::string& bytes : damaged) {
    std::ofstream(prefsFile()) << bytes;
    const test::LogCapture log;
    prefs::load();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(prefs::getInt("coins"), 350);
    // Loading has also repaired the file itself, so each round starts from a good one.
    EXPECT_EQ(files::read(prefsFile()), good);
  }
  // Later damage does not replace what was set aside first.
  EXPECT_EQ(files::read(prefsFile() + ".damaged"), damaged.front());
}

TEST(Prefs, SurviveSeededMutations) {
  prefs::setInt("coins", 350);
  prefs::setFloat("Performance", 0.5F);
  prefs::setString("playerName", "Zoë");
  prefs::save();
  const std::string good = *files::read(prefsFile());
  Random random(11);
  for (int round = 0; round < 400; ++round) {
    std::string bytes = good;
    // The upper bound is left out, so one to three bytes are written. They may hit the same place
    // or repeat what was there, so a round can leave the file as it was.
    for (int flips = random.range(1, 4); flips > 0; --flips) {
      // Half of the rounds write the characters that steer a parser: brackets, quotes, digits and signs.
      constexpr std::string_view kSyntax = "{}[]\":,.-+0123456789eE\\ ";
      const char written = round % 2 ? kSyntax[random.range(0, static_cast<int>(kSyntax.size()))]
                                     : static_cast<char>(random.range(0, 256));
      bytes[random.range(0, static_cast<int>(bytes.size()))] = written;
    }
    std::ofstream(prefsFile(), std::ios::trunc) << bytes;
    const test::LogCapture log;
    prefs::load();
    // A changed file may still be valid, for example with another digit in a number. Then it is
    // taken as it is, without a log line, and its values are not compared.
    if (files::exists(prefsFile() + ".damaged")) {
      EXPECT_THAT(log.lines, ElementsAre(HasSubstr("prefs.json"))) << round;
      EXPECT_EQ(std::tuple(prefs::getInt("coins"), prefs::getString("playerName")), std::tuple(350, "Zoë")) << round;
      // The file's existence is how the next round tells whether its own bytes were refused.
      std::filesystem::remove(prefsFile() + ".damaged");
    } else {
      EXPECT_THAT(log.lines, IsEmpty()) << round;
    }
    // Puts both the disk and the values in memory back, so no change carries over into the next
    // round.
    std::ofstream(prefsFile(), std::ios::trunc) << good;
    prefs::load();
  }
}

TEST(Prefs, TheLastGoodCopyIsNotLostWhenItCannotBeWrittenBack) {
  prefs::setInt("coins", 350);
  prefs::save();
  std::ofstream(prefsFile()) << "{";
  // Every write now fails, as on a full disk.
  std::filesystem::create_directory(prefsFile() + ".tmp");
  // The second load shows that the first did not use up the good copy.
  for (int start = 0; start < 2; ++start) {
    prefs::load();
    EXPECT_EQ(prefs::getInt("coins"), 350) << start;
  }
}

TEST(Prefs, AFolderThatCannotBeWrittenIsReportedOnce) {
  const std::string inTheWay = paths::dataFolder() + "/file";
  std::ofstream(inTheWay) << "x";
  const test::LogCapture log;
  // A path that runs through a plain file cannot be created, even by root. The engine starts all
  // the same, and the game can be played without saving.
  ASSERT_TRUE(engine::start({.dataFolder = inTheWay + "/data/"}));
  for (int coins : {1, 2}) {
    prefs::setInt("coins", coins);
    prefs::save();
    analytics::send("Event", {});
  }
  EXPECT_EQ(usage_reports::checkDependencies(), "");
  // Two rounds of failures give one line for the preferences and one for the analytics log.
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("progress is not saved"), HasSubstr("analytics.jsonl")));
  // The newest value is still there in memory.
  EXPECT_EQ(prefs::getInt("coins"), 2);
}

TEST(Prefs, AFailedAnalyticsLineIsOnlyALogLine) {
  // A file size limit that the log is already at, and that the preferences are far below.
  const std::string full(100'000, 'x');
  std::ofstream(paths::dataFolder() + "/analytics.jsonl") << full;
  // Past the limit the kernel sends this signal, which by default ends the process. When it is
  // ignored, the write fails with an error that the code can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit limit = before;
  limit.rlim_cur = full.size();
  ::setrlimit(RLIMIT_FSIZE, &limit);

  const test::LogCapture log;
  for (int coins : {1, 2}) {
    analytics::send("Event", {});
    prefs::setInt("coins", coins);
    prefs::save();
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  // Two lines could not be added, but only the first failure is reported.
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Cannot add to")));
  // Reads from disk again, to show that the preferences were saved between the failures.
  prefs::load();
  EXPECT_EQ(prefs::getInt("coins"), 2);
}

TEST(DataFolder, IsPlayedFromByOneGameAtATime) {
  // Each open of the lock is a game of its own, and this test's game holds its folder.
  const auto lockOf = [](const std::string& folder) { return ::open((folder + "/in-use.lock").c_str(), O_RDWR); };
  const int intruder = lockOf(paths::dataFolder());
  ASSERT_GE(intruder, 0);
  // A flock belongs to the open file and not to the process, so a second open in this same test is
  // refused. Without LOCK_NB the call would wait for a lock that this very process holds.
  EXPECT_NE(::flock(intruder, LOCK_EX | LOCK_NB), 0);
  ::close(intruder);

  const std::string other = paths::dataFolder() + "/other";
  std::filesystem::create_directory(other);
  std::ofstream(other + "/in-use.lock") << "";
  const int otherGame = lockOf(other);
  ASSERT_EQ(::flock(otherGame, LOCK_EX | LOCK_NB), 0);
  {
    const test::LogCapture log;
    EXPECT_FALSE(engine::start({.dataFolder = other}));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Another game is playing from")));
  }
  ::close(otherGame);
  // Closing the only descriptor released the other game's lock, so the same start now succeeds.
  EXPECT_TRUE(engine::start({.dataFolder = other}));
}

/// Runs `trial` in a process of its own, as a player who is not root, and gives its exit status.
int asAPlayerWhoIsNotRoot(const std::function<int()>& trial) {
  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  // Expectations that fail in the child are lost with its copy of the memory, so a trial must
  // report through its exit status.
  if (child == 0) {
    // The group goes first, because the process may no longer change it once it has given up root.
    // Leaving with _exit skips the exit handlers and buffered output copied from the parent.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(100);
    ::_exit(trial());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that was killed by a signal has no exit status. It gives -1, which no trial can
  // return.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataFolder, AnEntryInPlaceOfTheLockIsSetAsideAndTheFolderHeld) {
  namespace fs = std::filesystem;
  const std::string outside = paths::dataFolder() + "/outside";
  std::ofstream(outside) << "kept";
  // Root may open a file whatever its permissions, so the last case needs a player without that
  // right.
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> planted{
      {"a link", [&outside](const std::string& lock) { fs::create_symlink(outside, lock); }},
      {"a link that leads nowhere", [](const std::string& lock) { fs::create_symlink(lock + "-gone", lock); }},
      {"a folder", [](const std::string& lock) { fs::create_directories(lock + "/inside"); }},
      {"a file that may not be opened",
       [](const std::string& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock, fs::perms::none);
       }},
  };
  for (const auto& [what, plant] : planted) {
    // mkdtemp replaces the X's in this string, so `folder` holds the real name afterwards.
    std::string folder = fs::temp_directory_path() / "dunmarra-lock-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);  // The player's own folder.
    const std::string lock = folder + "/in-use.lock";
    plant(lock);
    // 1: played unlocked; 2: another game could come in.
    const int status = asAPlayerWhoIsNotRoot([&folder, &lock] {
      if (!files::holdFolder(folder)) return 1;
      // With O_NOFOLLOW a link that is still in place fails to open and counts as 2, instead of
      // testing a lock somewhere else.
      const int otherGame = ::open(lock.c_str(), O_RDWR | O_NOFOLLOW);
      const bool shut = otherGame >= 0 && ::flock(otherGame, LOCK_EX | LOCK_NB) != 0;
      return shut ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << what;
    // The status of the link itself is needed here: a link that leads nowhere would otherwise
    // count as missing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(lock + ".damaged"))) << what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock))) << what;
    fs::remove_all(folder);
  }
  std::stringstream kept;
  kept << std::ifstream(outside).rdbuf();
  // The linked file was neither emptied nor written to when the folder was locked.
  EXPECT_EQ(kept.str(), "kept");
}

TEST(DataFolder, IsNeverPlayedUnlockedWhereItCanBeWritten) {
  // A lock that stays in the way: its folder lets nothing of another player's be renamed, but lets files be written.
  namespace fs = std::filesystem;
  // Without root the trial would run as the user who owns the lock, and that user may rename it.
  if (::geteuid() != 0) GTEST_SKIP() << "The lock must belong to another player";
  std::string folder = fs::temp_directory_path() / "dunmarra-lock-XXXXXX";
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  const std::string lock = folder + "/in-use.lock";
  std::ofstream(lock) << "";
  fs::permissions(lock, fs::perms::none);
  ASSERT_EQ(::chmod(folder.c_str(), 0777 | S_ISVTX), 0);  // Only the owner of a file may rename it.
  const int status = asAPlayerWhoIsNotRoot([&folder] {
    const test::LogCapture log(log::Level::Error);
    const bool held = files::holdFolder(folder);
    // 0 means refused with exactly one error, 1 means played without a lock, and 2 means refused
    // with no error or with several.
    return held ? 1 : log.lines.size() == 1 ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
  fs::remove_all(folder);
}

TEST(DataFolder, IsPlayedFromWhereNotEvenALockCanBeMade) {
  // A disk with no room for one more file, where every save fails too, and says so.
  namespace fs = std::filesystem;
  const std::string full = paths::dataFolder() + "/full";
  fs::create_directory(full);
  // The disk's root folder takes up the only inode, so no file can be created. Mounting needs
  // privileges, so the test is skipped where they are missing.
  if (::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=64k,nr_inodes=1") != 0) GTEST_SKIP() << "needs to mount a disk";
  const bool held = files::holdFolder(full);
  EXPECT_FALSE(fs::exists(full + "/in-use.lock"));
  ::umount(full.c_str());
  // The opposite of the test before: with no lock file possible, the folder is still accepted.
  EXPECT_TRUE(held);
}

TEST(Settings, AnOverlayChangesOnlyWhatItNames) {
  ASSERT_TRUE(settings::overlay(R"({"a": {"text": "one", "number": 2, "flag": true}})"));
  ASSERT_TRUE(settings::overlay(R"({"a": {"text": "two"}})"));
  // The outer brace is not closed. The overlay is refused as a whole, so the text stays "two".
  EXPECT_FALSE(settings::overlay(R"({"a": {"text": "three"})"));
  EXPECT_FALSE(engine::start({.settingsFile = "/no/such/file"}));

  EXPECT_EQ(settings::text("a.text"), "two");
  EXPECT_EQ(settings::number("a.number"), 2);
  EXPECT_TRUE(settings::flag("a.flag"));
  // A value of another type gives the fallback, and so does a path that goes on below a plain
  // text.
  EXPECT_EQ(settings::text("a.number", "fallback"), "fallback");
  EXPECT_EQ(settings::text("a.text.deeper", "fallback"), "fallback");
}

TEST(Calendar, RunsWithTheTicksAndReadsOnlyItsOwnForm) {
  const calendar::DateTime start = calendar::now();
  test::wait(3);
  calendar::moveBy(24h);
  // The ticks give the 3 seconds and the jump adds the day, so the two must add up.
  EXPECT_EQ(calendar::now() - start, 24h + 3s);

  // Nine hours after 15:42 is past midnight and, on the 31st, in the next month as well.
  EXPECT_EQ(calendar::toText(*calendar::fromText("07/31/2017 15:42:32") + 9h), "08/01/2017 00:42:32");
  // Refused are a day that does not exist, hour 24, dots for slashes, a signed number and a
  // trailing space, all of which a lenient parser could let through.
  for (const char* text : {"", "02/30/2017 15:42:32", "07/02/2017 24:00:00", "07.02.2017 15:42:32",
                           "07/02/2017 15:42:-2", "07/02/2017 15:42:32 "}) {
    EXPECT_FALSE(calendar::fromText(text)) << text;
  }
}

TEST(Links, OnlyWebAndStoreAddressesOpen) {
  // Without a configured prefix there is no store page, and the empty address it gives is one that
  // open() ignores.
  EXPECT_EQ(links::storePage("com.example"), "");
  settings::overlay(R"({"links": {"storePrefix": "market://details?id="}})");
  links::open(links::storePage("com.example"));
  for (const char* address : {"", "file:///etc/passwd", "--help", "https://", "https://a.example/ b",
                              "https://a.example/\n", "HTTPS://a.example/?b=c&d"}) {
    links::open(address);
  }
  // Only two addresses get through. The scheme may be in capitals, and the address is passed on as
  // it was written.
  EXPECT_THAT(links::opened(), ElementsAre("market://details?id=com.example", "HTTPS://a.example/?b=c&d"));
}

}  // namespace
}  // namespace dunmarra
