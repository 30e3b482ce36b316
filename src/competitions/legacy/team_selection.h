#pragma once

#include <vector>

#include "state/records.h"

namespace dunmarra {

/// A choice of rows from a cup table and from the squad. It points into their lists, so a change to a row shows in
/// both, while its own order is free.
struct wcTournament {
  /// Both append the rows from `first` to `last`, inclusive, as far as the list has them.
  void intialized(std::vector<tournamentTeam>& list, size_t first, size_t last) { append(wcTeams, list, first, last); }
  void initialized(std::vector<TeamManagement>& list, size_t first, size_t last) {
    append(listPlayers, list, first, last);
  }

  std::vector<tournamentTeam*> wcTeams;
  std::vector<TeamManagement*> listPlayers;

 private:
  static void append(auto& chosen, auto& list, size_t first, size_t last) {
    for (size_t i = first; i <= last && i < list.size(); ++i) chosen.push_back(&list[i]);
  }
};

}  // namespace dunmarra
