/*
 * Paints the whole backdrop anew for each picture, from the back to the front: sky, stars, sun and
 * moon, clouds, distant land, sea and waves. Nothing is remembered between pictures: every place
 * follows from the map's scroll offset, the clock and a fixed seed. `shifted()` gives the layers
 * their depth, as a smaller pace makes a thing lag further behind the islands. The light comes
 * from `weatherAt()` for the middle of the screen.
 */
#include "competitions/map/seascape.h"

#include "platform/math/random.h"

namespace dunmarra {
namespace {

// From the middle of the screen, as all heights here.
constexpr float kHorizon = 250 - kMapBandHeight / 2;
// Wider than any screen, so that nothing is seen to come round again.
constexpr float kPeriod = 2600;
// Things come round again this far left of the screen. The widest, the distant land at 400, is
// then still wholly out of sight. On the right they leave 2180 from the left edge.
constexpr float kHiddenMargin = 420;

// Fixed seeds scatter things alike in every picture.
constexpr uint64_t kStarSeed = 3;
constexpr uint64_t kCloudSeed = 11;
constexpr uint64_t kWaveSeed = 5;

float seconds() {
  return static_cast<float>(clock::realSeconds());
}

Rect around(Vec2 middle, Vec2 size) {
  return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
}

}  // namespace

void Seascape::paint(Canvas& canvas) {
  const Rect all = bounds();
  const Weather weather = weatherAt(map->offset() + all.width / 2);
  canvas.box({all.x, all.y, all.width, kHorizon - all.y}, {.fill = weather.zenith, .fillEnd = weather.horizon});
  if (weather.night > 0) paintStars(canvas, weather.night);
  paintSunAndMoon(canvas, weather.night);
  paintClouds(canvas, weather.cloud);
  paintDistantLand(canvas, weather);
  // Painted over the lower part of the sun and the moon, which makes them rise from and sink into
  // the sea.
  canvas.box({all.x, kHorizon, all.width, all.bottom() - kHorizon},
             {.fill = weather.farSea, .fillEnd = weather.nearSea});
  paintWaves(canvas, weather.night);
}

float Seascape::shifted(float x, float pace, float drift) const {
  // `glm::mod` stays within 0 and the period for negative values too. With x 100, offset 1000 and
  // pace 0.3, -200 becomes 2400, which is 1980 from the left edge.
  return bounds().x - kHiddenMargin + glm::mod(x - map->offset() * pace + drift, kPeriod);
}

void Seascape::paintStars(Canvas& canvas, float night) const {
  constexpr int kStars = 130;
  // Starting from the seed each time gives every star the same numbers. One more or one fewer draw
  // in the loop would move all the stars after it.
  Random scatter(kStarSeed);
  for (int i = 0; i < kStars; ++i) {
    const float height = scatter.range(0.15F, 1.0F);
    const Vec2 place{shifted(scatter.range(0.0F, kPeriod), 0.03F, 0), lerp(kHorizon, bounds().y, height)};
    const float twinkle = 0.7F + 0.3F * std::sin(seconds() * 2 + static_cast<float>(i));
    // Stars low in the sky are fainter, and all of them come out with `night`.
    canvas.sprite(around(place, Vec2(i % 6 == 0 ? 13 : 7)), "sparkle", kWhite.withAlpha(night * twinkle * height));
  }
}

void Seascape::paintSunAndMoon(Canvas& canvas, float night) const {
  // It crosses the sky as the road goes on, and has set by the mountains.
  constexpr float kSunset = 6100;
  const float day = clamp01((map->offset() + size().x / 2) / kSunset);
  // Squaring `day` keeps the sun up for longer. Halfway, the angle is about 1.5, close to the top
  // of the arc, and at the end it is pi, with the sun's middle 70 below the horizon.
  const Vec2 place{lerp(-120.0F, 260.0F, day), kHorizon + 70 - 250 * std::sin(lerp(0.95F, kPi, day * day))};
  if (day < 1) canvas.sprite(around(place, Vec2(260)), "map_sun");
  // Begins to rise at night 0.4 and is fully up at 0.9, so the Frost Peaks' own 0.4 shows no moon
  // yet.
  const float risen = clamp01(night * 2 - 0.8F);
  if (risen > 0) canvas.sprite(around({-110, kHorizon + 75 - 245 * risen}, Vec2(150)), "map_moon");
}

void Seascape::paintClouds(Canvas& canvas, Color color) const {
  constexpr int kClouds = 11;
  constexpr float kWind = 5;
  Random scatter(kCloudSeed);
  for (int i = 0; i < kClouds; ++i) {
    const bool near = i % 2 == 0;
    // Each cloud has its own eleventh of the period and strays over at most 0.6 of it, so they
    // start out spread along the sky.
    const float x = (static_cast<float>(i) + scatter.range(0.0F, 0.6F)) * kPeriod / kClouds;
    const float height = near ? scatter.range(0.45F, 0.85F) : scatter.range(0.2F, 0.5F);
    const Vec2 place{shifted(x, near ? 0.3F : 0.16F, seconds() * (near ? kWind : kWind / 2)),
                     lerp(kHorizon, bounds().y, height)};
    canvas.sprite(around(place, Vec2(220, 80) * (near ? 1 : 0.6F)), i % 3 == 0 ? "map_cloud_long" : "map_cloud",
                  color.withAlpha(color.a * (near ? 0.95F : 0.7F)));
  }
}

void Seascape::paintDistantLand(Canvas& canvas, const Weather& weather) const {
  const Vec2 size{400, 56};
  for (const float x : {150.0F, 760.0F, 1500.0F, 2050.0F}) {
    // Reaches 1 below the horizon, where the sea covers it, so that no gap shows between them.
    canvas.sprite({shifted(x, 0.25F, 0), kHorizon - size.y + 1, size.x, size.y}, "map_distant_land",
                  mix(weather.horizon, weather.nearSea, 0.38F));
  }
}

void Seascape::paintWaves(Canvas& canvas, float night) const {
  constexpr int kWaves = 150;
  Random scatter(kWaveSeed);
  for (int i = 0; i < kWaves; ++i) {
    const float nearness = scatter.range(0.02F, 1.0F);
    const float swell = std::sin(seconds() * 0.9F + static_cast<float>(i) * 1.7F);
    // Waves further down the screen move faster, and halfway down the sea they keep pace with the
    // islands. The swell sways each by 5 to either side and also drives its brightness, from 0.12
    // to 0.48 by day and half that at full night.
    const Vec2 place{shifted(scatter.range(0.0F, kPeriod), lerp(0.4F, 1.0F, nearness * 2), swell * 5),
                     lerp(kHorizon, bounds().bottom(), nearness)};
    canvas.sprite(around(place, Vec2(48, 10) * (nearness < 0.3F ? 0.6F : 1)), "map_wave",
                  kWhite.withAlpha((0.3F + 0.18F * swell) * (1 - night / 2)));
  }
}

}  // namespace dunmarra
