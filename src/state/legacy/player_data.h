#pragma once

#include "state/saves/list_file.h"

namespace dunmarra {

/// A spare save file for a list of any of the record types.
struct PlayerData {
  template <class Record>
  static void savePlayerData(const std::vector<Record>& list) {
    saveList(kFileName, list);
  }

  /// Empty when there is no such list.
  template <class Record>
  static std::vector<Record> loadPlayerData() {
    std::vector<Record> list;
    loadList(kFileName, list);
    return list;
  }

 private:
  static constexpr std::string_view kFileName = "/playerData.dat";
};

}  // namespace dunmarra
