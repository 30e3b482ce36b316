#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace dunmarra {

/// What an XML file in `assets/Teams/` says about a national team.
struct TeamFile {
  static constexpr size_t kMostColors = 8;

  bool hasPlayers = false;
  /// One for each material of a figure, in their order.
  std::vector<Color> colors;
};

/// Nothing, with one log line, for a file that is missing or malformed. Colours beyond the most are logged and dropped.
std::optional<TeamFile> readTeamFile(const std::string& path);

}  // namespace dunmarra
