#include "state/saves/list_file.h"

#include <map>

#include "platform/base/paths.h"
#include "platform/storage/files.h"
#include "state/saves/nrbf.h"

namespace dunmarra {
namespace {

constexpr std::string_view kLibrary = "Dunmarra, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// A real file is a few kilobytes.
constexpr size_t kMaxFileBytes = size_t{256} << 10U;

/// The bytes of the files that could not be written, by path.
std::map<std::string, std::string> unwritten;

/// A record type's name in the stream, and `visit(name, field)` for its fields in the stream's order.
template <class Record>
struct Layout;

template <>
struct Layout<leaguaeTeam> {
  static constexpr std::string_view kName = "leaguaeTeam";
  static void fields(auto& team, auto visit) {
    visit("name", team.name);
    standing(team, visit);
  }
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
      field = std::get<Field>(*value++);
    });
  }
  return list;
}

std::string pathOf(std::string_view fileName) {
  return paths::dataFolder() + std::string(fileName);
}

}  // namespace

template <class Record>
void saveList(std::string_view fileName, const std::vector<Record>& list) {
  std::vector<nrbf::Row> rows;
  for (const Record& record : list) {
    nrbf::Row& row = rows.emplace_back();
    Layout<Record>::fields(record, [&row](std::string_view /*name*/, const auto& field) { row.emplace_back(field); });
  }

  const std::string path = pathOf(fileName);
  const std::string bytes = nrbf::writeList(rows, describe<Record>());
  unwritten.erase(path);
  if (files::read(path, kMaxFileBytes) != bytes && !files::writeSafely(path, bytes)) unwritten[path] = bytes;
}

template <class Record>
void loadList(std::string_view fileName, std::vector<Record>& list) {
  const std::string path = pathOf(fileName);
  const bool inMemory = unwritten.contains(path);
  if (!inMemory && !files::exists(path)) return;
  try {
    const std::optional<std::string> bytes = inMemory ? unwritten[path] : files::read(path, kMaxFileBytes);
    if (!bytes) throw nrbf::BadStream("unreadable or too long");
    list = decode<Record>(*bytes);
  } catch (const nrbf::BadStream& fault) {
    files::setAside(path, fault.what());
  }
}

template void saveList(std::string_view, const std::vector<leaguaeTeam>&);
template void saveList(std::string_view, const std::vector<tournamentTeam>&);
template void saveList(std::string_view, const std::vector<TeamManagement>&);
template void loadList(std::string_view, std::vector<leaguaeTeam>&);
template void loadList(std::string_view, std::vector<tournamentTeam>&);
template void loadList(std::string_view, std::vector<TeamManagement>&);

}  // namespace dunmarra
