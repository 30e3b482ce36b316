/*
 * Turns a fixed list of settings, with a text asset for each, into the islands of the road, laid
 * end to end from left to right. The first call of `islands()` reads them all, and later calls
 * hand out the same list. `weatherAt()` works from that list, so it can set off the reading too.
 */
#include "competitions/map/islands.h"

#include <sstream>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/storage/files.h"

namespace dunmarra {
namespace {

struct Setting {
  std::string_view file;
  std::string_view name;
  Weather weather;
};

// The road takes one day: from a morning in the village to the night of the final.
constexpr Setting kSettings[] = {
    {"village", "Village Green", {rgb(0x3C9BF0), rgb(0xCDF0FF), rgb(0x6FD3F2), rgb(0x1E88D8), kWhite}},
    {"woods", "Amber Woods", {rgb(0x4FA8F5), rgb(0xFFF4E4), rgb(0x74CFDD), rgb(0x1F7FB8), rgb(0xFFFAEE)}},
    {"bay", "Coral Bay", {rgb(0x1E9BF5), rgb(0xC4F7FF), rgb(0x62EAE0), rgb(0x0AA5CF), kWhite}},
    {"canyon", "Red Canyon", {rgb(0xE8708A), rgb(0xFFDC8A), rgb(0x8CCFC4), rgb(0x22779F), rgb(0xFFE0C2)}},
    {"peaks", "Frost Peaks", {rgb(0x39379C), rgb(0xF3A9C6), rgb(0x8590D8), rgb(0x27449A), rgb(0xE6BFE6, 0.8F), 0.4F}},
    {"capital", "The Capital", {rgb(0x070E30), rgb(0x4A3A9C), rgb(0x2B3688), rgb(0x0A1747), rgb(0x5A56B0, 0.5F), 1}},
};

// Any other word, or the empty one of a line without a motion, gives None.
Prop::Motion motionNamed(std::string_view word) {
  if (word == "spin") return Prop::Motion::Spin;
  if (word == "bob") return Prop::Motion::Bob;
  if (word == "float") return Prop::Motion::Float;
  return word == "twinkle" ? Prop::Motion::Twinkle : Prop::Motion::None;
}

// A line holds `width` and a number, or a word and a place within the island. A word other than
// `level` and `name` is a prop, whose sprite is `map_` and that word.
void readLine(const std::string& line, Island& island) {
  std::istringstream words(line);
  std::string first;
  if (!(words >> first) || first.starts_with('#')) return;
  if (first == "width") {
    words >> island.width;
    return;
  }
  Vec2 place{0};
  words >> place.x >> place.y;
  place.x += island.left;
  if (first == "level") {
    island.levels.push_back(place);
  } else if (first == "name") {
    island.namePlace = place;
  } else {
    // A line that ends after the place keeps scale 1. A motion needs a scale before it, since a
    // word read as a number gives 0.
    float scale = 1;
    std::string motion;
    words >> scale >> motion;
    island.props.push_back({"map_" + first, place, scale, motionNamed(motion)});
  }
}

std::vector<Island> readIslands() {
  std::vector<Island> all;
  float left = 0;
  for (const Setting& setting : kSettings) {
    const auto text = files::read(paths::asset(fmt::format("map/{}.island", setting.file)));
    if (!text) log::fatal(fmt::format("the map's island \"{}\" is missing", setting.file));
    // This reference holds only until the next island is added, which may move the vector's
    // contents.
    Island& island = all.emplace_back(Island{.name = setting.name, .weather = setting.weather, .left = left});
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) readLine(line, island);
    // Only after the last line, since the width may stand anywhere in the file.
    left += island.width;
  }
  return all;
}

Weather blend(const Weather& from, const Weather& to, float t) {
  return {mix(from.zenith, to.zenith, t),   mix(from.horizon, to.horizon, t), mix(from.farSea, to.farSea, t),
          mix(from.nearSea, to.nearSea, t), mix(from.cloud, to.cloud, t),     lerp(from.night, to.night, t)};
}

}  // namespace

const std::vector<Island>& islands() {
  static const std::vector<Island> all = readIslands();
  return all;
}

Weather weatherAt(float x) {
  // On either side of a bridge.
  constexpr float kBlendReach = 550;
  Weather weather = islands().front().weather;
  for (const Island& island : islands()) {
    // Bridges well behind `x` give 1 and those well ahead give 0, so only a near one mixes two
    // lights. For an island that begins at 2000, the share is 0 at 1450, a half at 2000 and 1 at
    // 2550.
    weather = blend(weather, island.weather, glm::smoothstep(island.left - kBlendReach, island.left + kBlendReach, x));
  }
  return weather;
}

}  // namespace dunmarra
