/*
 * Loads a team's XML and turns it into a TeamFile. The root element is read first, then each
 * colour's three channels, and a failure at any depth travels up as an empty optional, so that a
 * bad channel rejects the whole file.
 */
#include "frontend/legacy/friendly/team_file.h"

#include <charconv>

#include <pugixml.hpp>

#include "platform/base/log.h"

namespace dunmarra {
namespace {

// The whole attribute has to be one number from 0 to 255: "51" gives 0.2, while "", "12px", "-1"
// and "256" give nothing.
std::optional<float> readChannel(pugi::xml_node color, const char* name) {
  constexpr float kBrightest = 255;
  const std::string_view digits = color.attribute(name).value();
  const char* end = digits.data() + digits.size();
  float value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error == std::errc{} && stop == end && value >= 0 && value <= kBrightest) return value / kBrightest;
  return std::nullopt;
}

std::optional<TeamFile> readTeam(pugi::xml_node root) {
  const pugi::xml_node players = root.child("players");
  const pugi::xml_node colors = root.child("colors");
  if (!players || !colors) return std::nullopt;

  // An empty players element only leaves this false, but a missing one fails the file.
  TeamFile team{.hasPlayers = !players.first_child().empty()};
  for (const pugi::xml_node color : colors) {
    // Any element counts as a colour, whatever its name.
    if (color.type() != pugi::node_element) continue;
    const auto red = readChannel(color, "red");
    const auto green = readChannel(color, "green");
    const auto blue = readChannel(color, "blue");
    if (!red || !green || !blue) return std::nullopt;
    team.colors.push_back({*red, *green, *blue});
  }
  return team;
}

}  // namespace

std::optional<TeamFile> readTeamFile(const std::string& path) {
  pugi::xml_document document;
  std::optional<TeamFile> team =
      document.load_file(path.c_str()) ? readTeam(document.document_element()) : std::nullopt;
  if (!team) {
    log::warning("The team file {} is missing or malformed", path);
  } else if (team->colors.size() > TeamFile::kMostColors) {
    log::warning("The team file {} has more than {} colours", path, TeamFile::kMostColors);
    team->colors.resize(TeamFile::kMostColors);
  }
  return team;
}

}  // namespace dunmarra
