#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

// The map's scenery is a band 720 reference pixels tall. A taller screen shows more sky above it and more sea below.
namespace dunmarra {

inline constexpr float kMapBandHeight = 720;

/// The light over an island. It blends into the next one's as the map scrolls.
struct Weather {
  Color zenith;
  Color horizon;
  Color farSea;
  Color nearSea;
  Color cloud;
  /// 0 by day, 1 when all the stars are out.
  float night = 0;
};

struct Prop {
  enum class Motion { None, Spin, Bob, Float, Twinkle };

  std::string sprite;
  Vec2 middle{0};
  float scale = 1;
  Motion motion = Motion::None;
};

/// One stretch of the road. Places are from the top left of the whole band.
struct Island {
  std::string_view name;
  Weather weather;
  float left = 0;
  float width = 0;
  Vec2 namePlace{0};
  std::vector<Vec2> levels;
  /// From the back to the front, the ground among them.
  std::vector<Prop> props;
};

/// From the first level's to the last's, as `assets/map/` lays them out.
const std::vector<Island>& islands();
/// With the middle of the screen at that distance along the band.
Weather weatherAt(float x);

}  // namespace dunmarra
