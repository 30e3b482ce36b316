#pragma once

#include <string>
#include <utility>

// The rows of the saved lists. Their type and field names are part of the save files.
namespace dunmarra {

/// A row of the league table.
struct leaguaeTeam {
  /// The team's code.
  std::string name;
  int pointss = 0;
  /// The slot that the team was given in the draw.
  int matchNumber = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
  bool playing = false;
  /// Has met the user's team.
  bool alreadyPlayedWithHost = false;

  bool operator==(const leaguaeTeam&) const = default;
};

/// A row of a world-cup table: the league's fields, and the name shown for the team's player.
struct tournamentTeam {
  std::string name;
  std::string PlayerName;
  int pointss = 0;
  int matchNumber = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
  bool playing = false;
  bool alreadyPlayedWithHost = false;

  bool operator==(const tournamentTeam&) const = default;
};

/// A member of the squad. Skills run from 0 to 100.
struct TeamManagement {
  TeamManagement() = default;
  TeamManagement(std::string num, std::string name, float aggression, float dribling, float physical, float ballControl)
      : PlayerName(std::move(name)),
        ShirtNumber(std::move(num)),
        Aggression(aggression),
        Dribling(dribling),
        Physical(physical),
        BallControl(ballControl) {}

  std::string PlayerName;
  std::string ShirtNumber;
  float Aggression = 0;
  float Dribling = 0;
  float Physical = 0;
  float BallControl = 0;

  bool operator==(const TeamManagement&) const = default;
};

}  // namespace dunmarra
