/*
 * Turns lists of records into stream bytes and back, and guards the files against being lost or
 * replaced by something unusable. `Layout` gives the order of a record's fields once; `describe`,
 * `decode` and `saveList` all walk it, so the class description and the rows agree. `loadList` and
 * `saveList` share the set `unreadable`: a load that the system fails puts the path in, and saves
 * to that path are then refused until a later load gets an answer or `giveUp` is called.
 */
#include "state/saves/list_file.h"

#include <optional>
#include <set>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/storage/files.h"
#include "state/saves/nrbf.h"

namespace dunmarra {
namespace {

// Goes into each description that `describe` builds, so the writer and the reader are given the
// same library name.
constexpr std::string_view kLibrary = "Dunmarra, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// A real file is a few kilobytes.
constexpr size_t kMaxFileBytes = size_t{256} << 10U;

// Counts the first try too.
constexpr int kReadAttempts = 3;

/// A record type's name in the stream, and `visit(name, field)` for its fields in the stream's order.
template <class Record>
struct Layout;

template <>
struct Layout<leaguaeTeam> {
  static constexpr std::string_view kName = "leaguaeTeam";
  // `auto&` binds to a const record when a list is described or saved, and to a mutable one when
  // `decode` fills it.
  static void fields(auto& team, auto visit) {
    visit("name", team.name);
    standing(team, visit);
  }
  // Shared with `tournamentTeam`, so a change of order or name here changes the streams of both
  // tables.
  static void standing(auto& team, auto visit) {
    visit("pointss", team.pointss);
    visit("matchNumber", team.matchNumber);
    visit("win", team.win);
    visit("lose", team.lose);
    visit("draw", team.draw);
    visit("playing", team.playing);
    visit("alreadyPlayedWithHost", team.alreadyPlayedWithHost);
  }
};

template <>
struct Layout<tournamentTeam> {
  static constexpr std::string_view kName = "tournamentTeam";
  static void fields(auto& team, auto visit) {
    visit("name", team.name);
    visit("PlayerName", team.PlayerName);
    Layout<leaguaeTeam>::standing(team, visit);
  }
};

template <>
struct Layout<TeamManagement> {
  static constexpr std::string_view kName = "TeamManagement";
  static void fields(auto& member, auto visit) {
    visit("PlayerName", member.PlayerName);
    visit("ShirtNumber", member.ShirtNumber);
    visit("Aggression", member.Aggression);
    visit("Dribling", member.Dribling);
    visit("Physical", member.Physical);
    visit("BallControl", member.BallControl);
  }
};

// Takes the members' types from a default-constructed record: each field's value serves as the
// example, so an int field gives an `int32_t` member. The names are views of literals and outlive
// the result.
template <class Record>
nrbf::RowClass describe() {
  nrbf::RowClass rowClass{.library = kLibrary, .name = Layout<Record>::kName};
  const Record blank;
  Layout<Record>::fields(blank, [&](std::string_view name, const auto& field) {
    rowClass.members.push_back({name, field});
  });
  return rowClass;
}

template <class Record>
std::vector<Record> decode(std::string_view bytes) {
  std::vector<Record> list;
  for (const nrbf::Row& row : nrbf::readList(bytes, describe<Record>())) {
    auto value = row.begin();
    Layout<Record>::fields(list.emplace_back(), [&value]<class Field>(std::string_view /*name*/, Field& field) {
      // Relies on `readList` giving a value of the described type for each member, in order.
      // `std::get` on another type would throw `std::bad_variant_access`, which `loadList` does
      // not catch.
      field = std::get<Field>(*value++);
    });
  }
  return list;
}

/// Within the limits that a load sets, so that nothing which is written is set aside as damaged at the next start.
/// Only a list that came from a file out of all proportion can be beyond them, or fail a table's check.
bool readsBack(std::string_view bytes, const nrbf::RowClass& rowClass) {
  if (bytes.size() > kMaxFileBytes) return false;
  try {
    nrbf::readList(bytes, rowClass);
    return true;
  } catch (const nrbf::BadStream&) {
    return false;
  }
}

// Adds no separator, hence the slash at the start of each file name.
std::string pathOf(std::string_view fileName) {
  return paths::dataFolder() + std::string(fileName);
}

/// The paths of the files whose last load the system failed.
std::set<std::string, std::less<>> unreadable;

}  // namespace

template <class Record>
void saveList(std::string_view fileName, const std::vector<Record>& list, bool (*isSound)(const std::vector<Record>&)) {
  std::vector<nrbf::Row> rows;
  for (const Record& record : list) {
    nrbf::Row& row = rows.emplace_back();
    Layout<Record>::fields(record, [&row](std::string_view /*name*/, const auto& field) { row.emplace_back(field); });
  }

  const std::string path = pathOf(fileName);
  // Comes before any writing: the file may still hold a good list, which the one in memory would
  // replace.
  if (isUnreadable(fileName)) {
    log::warning("{} cannot be read just now, and is not written over", path);
    return;
  }
  const std::string bytes = nrbf::writeList(rows, describe<Record>());
  if (!readsBack(bytes, describe<Record>()) || (isSound && !isSound(list))) {
    log::warning("{} is left as it was: the list could not be read back", path);
    return;
  }
  // Skips the write when the file already holds the same bytes. A read that gives nothing compares
  // unequal, so a missing file is written.
  if (files::read(path, kMaxFileBytes) != bytes) files::writeSafely(path, bytes);
}

template <class Record>
Loaded loadList(std::string_view fileName, std::vector<Record>& list, bool (*isSound)(const std::vector<Record>&)) {
  const std::string path = pathOf(fileName);
  files::Fault fault = files::Fault::None;
  std::optional<std::string> bytes;
  // A read that the system failed may well work at once the next time.
  for (int attempt = 0; attempt < kReadAttempts && !bytes; ++attempt) {
    bytes = files::read(path, kMaxFileBytes, &fault);
    // Only a failure of the system is worth another try; a missing file, for one, ends the loop at
    // once.
    if (fault != files::Fault::Unreadable) break;
  }
  if (fault == files::Fault::Unreadable) {
    log::warning("{} cannot be read just now, and is left as it is", path);
    unreadable.insert(path);
    return Loaded::Unreadable;
  }
  // The system has answered, so the mark of an earlier failure goes, even if the file turns out to
  // be missing or damaged. From here on a save may write it.
  giveUp(fileName);
  if (fault == files::Fault::Missing) return Loaded::Missing;
  try {
    // Thrown inside the `try`, so that a file without usable bytes is set aside in the same way as
    // a damaged stream.
    if (!bytes) throw nrbf::BadStream("too long, or not a plain file");
    std::vector<Record> loaded = decode<Record>(*bytes);
    if (isSound && !isSound(loaded)) throw nrbf::BadStream("a table that cannot be");
    // Reached only after decoding and the check have passed, so a failure in either leaves the
    // caller's list untouched.
    list = std::move(loaded);
    return Loaded::List;
  } catch (const nrbf::BadStream& damage) {
    files::setAside(path, damage.what());
    return Loaded::Damaged;
  }
}

bool isUnreadable(std::string_view fileName) {
  return unreadable.contains(pathOf(fileName));
}

void giveUp(std::string_view fileName) {
  unreadable.erase(pathOf(fileName));
}

// The templates' bodies are in this file alone, so other files can link only to the types listed
// here. A new record type needs a `Layout` and both instantiations.
template void saveList(std::string_view, const std::vector<leaguaeTeam>&, bool (*)(const std::vector<leaguaeTeam>&));
template void saveList(std::string_view, const std::vector<tournamentTeam>&,
                       bool (*)(const std::vector<tournamentTeam>&));
template void saveList(std::string_view, const std::vector<TeamManagement>&,
                       bool (*)(const std::vector<TeamManagement>&));
template Loaded loadList(std::string_view, std::vector<leaguaeTeam>&, bool (*)(const std::vector<leaguaeTeam>&));
template Loaded loadList(std::string_view, std::vector<tournamentTeam>&, bool (*)(const std::vector<tournamentTeam>&));
template Loaded loadList(std::string_view, std::vector<TeamManagement>&, bool (*)(const std::vector<TeamManagement>&));

}  // namespace dunmarra
